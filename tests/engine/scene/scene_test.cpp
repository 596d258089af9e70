/*
 * Checks the life of nodes and components, templates, scene loading, look-ups by name, screen
 * layout, placed transforms and stacking order, by building small trees from markup and driving
 * frames by hand. Witness writes its lifecycle callbacks, Update apart, into the shared list
 * heard, and TakeHeard empties that list, so an expectation covers just what happened since the
 * previous take. Define adds templates and scenes, Show puts a tree on the stage, and changes that
 * wait for a frame become visible after Step. StackingOrder brings placed transforms up to date,
 * so it comes before they or their count are read.
 */
#include <gmock/gmock.h>

#include "engine/base/per_run.h"
#include "engine/scene/registry.h"
#include "engine/scene/screen.h"
#include "engine/scene/stacking.h"
#include "support/stage.h"
#include "support/test_log.h"

namespace pan {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// One list for all witnesses, so it also shows the order between components.
PerRun<std::vector<std::string>> heard;

std::vector<std::string> TakeHeard() { return std::exchange(*heard, {}); }

struct Note {
  int pitch = 0;
  Ref<Node> player;
  FIELDS(pitch, player)
};

class Witness : public Component {
 public:
  // Gets its number either from the event that is raised or from the markup, as in OnPing(9).
  void OnPing(int times) { Say(fmt::format("ping {}", times)); }
  HANDLERS(OnPing)

  Ref<Node> other;
  std::vector<Ref<Node>> group;
  std::vector<Note> notes;
  Event<int> onCount;
  Template row;
  int order = 0;
  bool throws = false;
  FIELDS(other, group, notes, onCount, row, order, throws)

 private:
  // Reads the name at the moment of the call, so a renamed node is heard under its new name.
  void Say(std::string_view what) { heard->push_back(fmt::format("{} {}", node.name, what)); }
  void Awake() override { Say("awake"); }
  void OnEnable() override { Say("enable"); }
  void Start() override { Say("start"); }
  // Lower numbers start first: with A at 1 and B at the default 0, B starts before its parent A.
  int StartOrder() const override { return order; }
  void Update() override {
    if (throws) throw Error("bad update");
  }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }
  void OnApplicationPause(bool paused) override { Say(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Say("quit"); }
};
REGISTER_COMPONENT(Witness, Component);

/// Makes a node of its own, with no parent in mind, as a controller spawning a popup does.
class Spawner : public Component {
 public:
  Template spawn;
  FIELDS(spawn)

 private:
  // Goes by the scene of its own node and not by the active one, so the new node lands in the
  // scene that holds the spawner.
  void Start() override { spawn.Instantiate(node.SceneRoot()); }
};
REGISTER_COMPONENT(Spawner, Component);

class Factory : public Component, public SingleInstance<Factory> {
  // With two factories in one scene, the first to wake keeps the instance and the node of the
  // other is destroyed.
  void Awake() override { ClaimInstance(); }
};
REGISTER_COMPONENT(Factory, Component);

class SceneTest : public StageTest {};

TEST_F(SceneTest, ComponentsWakeTogetherStartInOrderAndDieAtTheEndOfTheFrame) {
  Node& root = Show(R"(<Witness name="A" order="1"><Witness name="B"/><Witness name="C" active="false"/></Witness>)");
  // Both wake before either is enabled. C is inactive, so it hears nothing yet, not even its
  // awake.
  EXPECT_THAT(TakeHeard(), ElementsAre("A awake", "B awake", "A enable", "B enable", "B start", "A start"));

  root.At("C").SetActive(true);
  // Waking and enabling happen inside SetActive, but the start waits for the next frame and is
  // heard only after the Step below.
  EXPECT_THAT(TakeHeard(), ElementsAre("C awake", "C enable"));
  const Ref<Node> b = root.At("B");
  b->Destroy();
  // Destroy only marks the node, so the reference holds until the frame ends. In that frame C
  // still starts before B is disabled and destroyed.
  EXPECT_TRUE(b);
  Step();
  EXPECT_FALSE(b);
  EXPECT_THAT(TakeHeard(), ElementsAre("C start", "B disable", "B destroy"));

  root.At("A").SetActive(false);
  // B is gone and C is inactive through its parent, so no witness is left for a search that sees
  // active nodes only.
  EXPECT_FALSE(FindComponent<Witness>());
  root.At("A").SetActive(true);
  Step();
  // A second enabling brings neither another awake nor another start, even after a whole frame.
  EXPECT_THAT(TakeHeard(), ElementsAre("A disable", "C disable", "A enable", "C enable"));
}

TEST_F(SceneTest, PauseAndQuitReachLiveComponentsAndDestroyHandlersRunAtExit) {
  Node& root = Show(R"(<Witness name="A"/><Witness name="Hidden" active="false"/>)");
  root.AddChild("Added").Add<Witness>();
  // Added joined after Show had run the starts, so its own start is still due. No frame runs
  // before the quit below, which is why "Added start" is never heard.
  EXPECT_THAT(TakeHeard(), ElementsAre("A awake", "A enable", "A start", "Added awake", "Added enable"));

  const double before = Time::Now(Clock::Real);
  application.Push(PauseEvent{true});
  Step(10);
  EXPECT_EQ(Time::Now(Clock::Real), before) << "a paused application has no frames";
  application.Push(PauseEvent{false});
  // The resume is heard with no Step after it, so Push acts on a pause event at once. Hidden never
  // woke and is left out here and at the quit.
  EXPECT_THAT(TakeHeard(), ElementsAre("A pause", "Added pause", "A resume", "Added resume"));
  application.Quit();
  // Each stage is finished for all components before the next begins, so a quit handler can still
  // count on the others being enabled.
  EXPECT_THAT(TakeHeard(),
              ElementsAre("A quit", "Added quit", "A disable", "Added disable", "A destroy", "Added destroy"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnHandler) {
  TestLog log;
  Show(R"(<Witness name="A" throws="true"/><Witness name="B" throws="true"/>)");
  Step();
  // One error from each witness: the exception out of A does not keep B from its update.
  EXPECT_THAT(log.errors, ElementsAre("bad update", "bad update"));
}

TEST_F(SceneTest, TemplatesTakeParametersSlotsAndEdits) {
  // Box puts the children it is given into Inside, its slot. Its depth is 1 unless set, and Lid
  // exists only if lid is given as true. Crate is a Box with new defaults and without Tag.
  Define(R"(
    <Templates>
      <Node name="Box" slot="Inside">
        <Param name="depth" default="1"/>
        <Param name="lid"/>
        <Witness other="#Item"/>
        <Node name="Frame" z="$depth"><Node name="Inside"/><Node name="Part"><Node name="Item" x="1"/></Node></Node>
        <Node name="Lid" if="$lid"/>
        <Node name="Tag"/>
      </Node>
      <Box name="Crate" lid="true" depth="2"><Remove name="Tag"/></Box>
    </Templates>)");
  // The depth goes from 1 in Box to 2 in Crate to 3 here, and the nearest use wins. Neither order
  // nor group is a parameter, so both reach the Witness at the root. Repeat counts iIndex from 0,
  // so Item gets x "00" and Pear gets "10".
  Node& root = Show(R"(
    <Crate name="Mine" depth="3" order="7" group="#Inside/*">
      <Edit name="Part/Item" y="5"/>
      <Repeat values="Item Pear"><Node name="$i" x="${iIndex}0"/></Repeat>
    </Crate>)");

  const Witness& witness = root.At("Mine").Require<Witness>();
  EXPECT_EQ(root.At("Frame").z, 3);
  EXPECT_TRUE(root.Find("Lid"));
  EXPECT_FALSE(root.Find("Tag"));
  EXPECT_EQ(witness.order, 7);
  // There are two nodes called Item, and the one from Repeat stands first in the tree. The
  // reference written in Box must still find Part/Item, whose x of 1 is from the template and y of
  // 5 from the Edit.
  EXPECT_EQ(witness.other->position, Vec2(1, 5)) << "a template's reference means its own node";
  ASSERT_EQ(witness.group.size(), 2);
  // Slotted children are real children of Inside, so the path runs through the template's own
  // nodes.
  EXPECT_EQ(witness.group[1]->Path(), "Mine/Frame/Inside/Pear");
  EXPECT_EQ(witness.group[1]->position.x, 10);
}

TEST_F(SceneTest, ACopyPointsAtItsOwnPartsAndAtTheSameOutsiders) {
  // Row serves as a template while it stands in the scene, inactive. Its references point both
  // inside it, to Cell, and outside it, to List.
  Node& root = Show(R"x(
    <Witness name="List" row="#Row">
      <Witness name="Row" active="false" other="#List" onCount="OnPing #List:OnPing(9)">
        <Note pitch="3" player="#Cell"/>
        <Node name="Cell"/>
      </Witness>
    </Witness>)x");
  const Template row = root.At("List").Require<Witness>().row;
  // Inspect reaches the original that copies are made from, so the edit has to come before
  // Instantiate to show up in the copy.
  row.Inspect<Witness>().order = 4;
  const Ref<Witness> copy = row.Instantiate<Witness>(root);
  copy->node.name = "Copy";

  EXPECT_TRUE(copy->node.IsActive());
  EXPECT_EQ(copy->order, 4);
  EXPECT_EQ(copy->other->name, "List");
  EXPECT_EQ(copy->notes.at(0).player->Path(), "Copy/Cell");
  // Drops what was heard from Show and from the waking of the copy, so that only the pings are
  // left.
  TakeHeard();
  copy->onCount.Emit(2);
  // A handler without a target belongs to the copy itself and takes the emitted 2. The one aimed
  // at List keeps the fixed 9 from the markup.
  EXPECT_THAT(TakeHeard(), ElementsAre("Copy ping 2", "List ping 9"));
}

TEST_F(SceneTest, EveryMistakeNamesItsFileAndLine) {
  // Each mistake is paired with a word that the error must contain besides the file and line.
  const std::pair<const char*, const char*> cases[] = {
      {"<Nonsense/>", "Nonsense"},
      {"<Node colour='red'/>", "colour"},
      {"<Node x='wide'/>", "wide"},
      {"<Witness other='#Nobody'/>", "Nobody"},
      {"<Witness onCount='OnPong'/>", "OnPong"},
      {"<Witness onCount='OnPing(x)'/>", "whole number"},
      {"<Witness row='NoTemplate'/>", "NoTemplate"},
      {"<Witness><Note volume='1'/></Witness>", "volume"},
      {"<Image picture='no/picture'/>", "no/picture"},
      {"<Label text='@no_key'/>", "no_key"},
      {"<Animator play='no_clip'/>", "no_clip"},
      {"<Edit name='Ghost'/>", "Ghost"},
      {"<Node name='$unknown'/>", "unknown"},
      {"<Node x=1/>", "attribute"},
  };
  int count = 0;
  for (const auto& [mistake, word] : cases) {
    const auto load = [&, mistake = mistake] {
      Define(fmt::format("<Node name='Bad{}'>\n\n{}</Node>", ++count, mistake));
      Template(fmt::format("Bad{}", count)).Root();
    };
    EXPECT_THAT(load, testing::ThrowsMessage<Error>(AllOf(HasSubstr("test.xml:3:"), HasSubstr(word)))) << mistake;
  }
  // A template that contains itself must end in an error, as expanding it would never finish.
  Define("<Node name='Snake'><Snake/></Node>");
  EXPECT_THROW(Template("Snake").Root(), Error);
}

TEST_F(SceneTest, ScenesLoadBesideEachOtherAndLastingNodesStay) {
  Define(R"(<Scene name="Room"><Node name="Table"/></Scene>)");
  Node& root = Show(R"(<Node name="Keeper"/><Node name="Passer"/>)");
  const Ref<Node> keeper = root.At("Keeper");
  const Ref<Node> passer = root.At("Passer");
  keeper->KeepAcrossScenes();

  const Ref<Scene> room = Scenes::Get().LoadAdditive("Room");
  // LoadAdditive returns a handle at once, and the nodes arrive with the next frame.
  EXPECT_FALSE(room->IsLoaded());
  Step();
  EXPECT_EQ(FindNode("Table")->GetScene(), room);
  EXPECT_NE(Scenes::Get().Active(), room);

  const Ref<Scene> again = Scenes::Get().Load("Room");
  Step();
  // Load replaces all that is loaded, the additive copy of Room included. The new Room is a scene
  // of its own, so the old handle goes empty although the name is the same.
  EXPECT_FALSE(room || passer);
  EXPECT_TRUE(keeper->IsActive());
  EXPECT_EQ(Scenes::Get().Active(), again);
  // A scene is asked for by name, and a name that reads as a path is refused.
  EXPECT_THROW(Scenes::Get().Load("../Room"), Error);
}

TEST_F(SceneTest, AnAdditiveScenesOwnNodesLandInItAndEveryLoadIsAnnounced) {
  Define(
      R"(<Templates><Node name="Flag"/><Scene name="Kitchen"><Spawner name="Host" spawn="Flag"/></Scene></Templates>)");
  Show(R"(<Node name="Loading"/>)");
  std::vector<std::string> announced;
  // Connected after Show, so the list holds only the two loads of Kitchen, the additive one and
  // the replacing one.
  Scenes::Get().loaded.Connect([&](Scene& scene) { announced.push_back(scene.Name()); });
  const Ref<Scene> loading = Scenes::Get().Active();
  const Ref<Scene> level = Scenes::Get().LoadAdditive("Kitchen");
  Step(2);
  EXPECT_EQ(Scenes::Get().Active(), loading) << "the level becomes active only when asked";
  // Flag was made while Loading was the active scene, yet it belongs to Kitchen, as its spawner
  // does.
  EXPECT_EQ(FindNode("Flag")->GetScene(), level);
  Scenes::Get().Load("Kitchen");
  Step();
  EXPECT_THAT(announced, ElementsAre("Kitchen", "Kitchen"));
}

TEST_F(SceneTest, ASecondInstanceDestroysItselfButAReloadedSceneTakesCharge) {
  Define(R"(<Scene name="Replay"><Factory name="First"/><Factory name="Second"/></Scene>)");
  Scenes::Get().Load("Replay");
  Step();
  // The reference empties when its factory is destroyed, so it tells the old First from the new
  // one, which has the same name.
  const Ref<Factory> first = Factory::instance;
  EXPECT_EQ(first->node.name, "First");
  EXPECT_FALSE(FindNode("Second")) << "the duplicate went with its node";
  Scenes::Get().Load("Replay");
  Step();
  EXPECT_FALSE(first);
  ASSERT_TRUE(Factory::instance) << "the new level's factory is in charge, not left idle behind the old one";
  EXPECT_EQ(Factory::instance->node.name, "First");
}

TEST_F(SceneTest, LookUpsByNameAndPathSeeOnlyActiveNodes) {
  Node& root = Show(R"(
    <Node name="CanvasWorld"><Node name="TopPanel" active="false"><Node name="FillSlider"/></Node></Node>
    <Node name="Other"><Node name="TopPanel"><Node name="FillSlider"/></Node></Node>)");
  // A path may begin anywhere in the tree. The first TopPanel is inactive, so the search passes
  // over it to the second.
  EXPECT_EQ(FindNode("TopPanel/FillSlider")->Path(), "Other/TopPanel/FillSlider");
  EXPECT_FALSE(FindNode("CanvasWorld/TopPanel/FillSlider"));
  root.At("CanvasWorld/TopPanel").SetActive(true);
  EXPECT_EQ(FindNode("CanvasWorld/TopPanel/FillSlider")->Path(), "CanvasWorld/TopPanel/FillSlider");
  EXPECT_EQ(FindNode("TopPanel/FillSlider")->Path(), "CanvasWorld/TopPanel/FillSlider") << "first in tree order";
  EXPECT_FALSE(FindNode("anel/FillSlider")) << "whole names only";
}

TEST_F(SceneTest, AnchorsAndStretchFollowTheScreen) {
  Node& root = Show(R"(
    <Node name="Bar" stretch="X" inset="10 0 30 0" height="100" anchor="Top" pivot="Top">
      <Node name="Corner" anchor="BottomRight" x="-5"/>
    </Node>
    <Node name="Turned" x="100" rotation="90" scale="2"/>)");
  Screen::Get().Resize({1024, 768});
  Node& corner = root.At("Corner");
  // At this shape the screen is 1920 by 1440 units. The right edge of Bar is 960 - 30 = 930, and
  // Corner stands 5 to the left, at 925. The bottom of Bar is 720 - 100 = 620.
  EXPECT_LT(Distance(corner.WorldPosition(), {925, 620}), 0.01);
  // The new parent is turned and doubled in scale, so the local values have to change for the
  // world position to stay.
  corner.SetParent(root.At("Turned"), Node::Keep::WorldPosition);
  EXPECT_LT(Distance(corner.WorldPosition(), {925, 620}), 0.01);
  // Corner now hangs under Turned, so this would close a loop in the tree.
  EXPECT_THROW(root.At("Turned").SetParent(corner), Error);
}

// The placed transforms are worked out again only for what changed, so each kind of change must reach them.
TEST_F(SceneTest, PlacedTransformsFollowEveryChangeThatMovesANode) {
  Node& root = Show(R"(
    <Node name="Arm" x="10" stretch="X" height="40">
      <Fill name="Hand" anchor="Right" x="5"/>
      <Node name="Sleeve"><Fill name="Cuff" y="3"/></Node>
    </Node>
    <Node name="Other" x="-50" rotation="30"/>)");
  Node& arm = root.At("Arm");
  Node& sleeve = root.At("Sleeve");
  // The changes run one after another on the same tree, each from where the last one left it. The
  // first, which does nothing, checks the first placing.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"a position",
       [&] {
         arm.SetPosition(arm.position + Vec2{7, 0});
       }},
      {"a turn", [&] { arm.SetRotation(15); }},
      {"a scale",
       [&] {
         arm.SetScale({2, 0.5});
       }},
      {"a pose",
       [&] {
         arm.SetPose({.offset = {1, 2}});
       }},
      {"a squeeze", [&] { arm.SetPressScale(0.9f); }},
      {"the parent's size", [&] { arm.SetSize(arm.size.WithY(80)); }},
      {"the screen",
       [] {
         Screen::Get().Resize({800, 600});
       }},
      {"a move while hidden",
       [&] {
         sleeve.SetActive(false);
         // This pass runs while Sleeve is hidden, and so does the one after the move. Sleeve must
         // catch up with a change made in a pass that left it out.
         StackingOrder();
         arm.SetPosition(arm.position - Vec2{0, 20});
         StackingOrder();
         sleeve.SetActive(true);
       }},
      {"a new parent", [&] { sleeve.SetParent(root.At("Other")); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    StackingOrder();
    for (const char* name : {"Arm", "Hand", "Sleeve", "Cuff"}) {
      // Hand, Sleeve and Cuff are checked as well as Arm, because a change to a parent must reach
      // everything below it.
      EXPECT_EQ(root.At(name).PlacedTransform(), Transform{} * root.At(name).WorldTransform())
          << change << ": " << name;
    }
  }
}

// Counts the node itself without asking whether it is active, so the caller must pass an active
// one. An inactive child is left out with all that is under it.
int ActiveNodes(const Node& node) {
  int count = 1;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActiveSelf()) count += ActiveNodes(node.Child(i));
  }
  return count;
}

// Counted, as an outcome cannot tell a node placed again from one left as it was.
TEST_F(SceneTest, APassPlacesAgainOnlyWhatMovedWithWhatHangsUnderIt) {
  Node& root = Show(R"(
    <Node name="Moved"><Node name="Under"><Node name="Deeper"/></Node></Node>
    <Node name="Still"><Node name="StillUnder"/></Node>
    <Node name="Hidden" active="false"><Node name="HiddenUnder"/></Node>
    <Node name="Row"><Node name="A"/><Node name="B"/><Node name="C"/></Node>)");
  Node& moved = root.At("Moved");
  Node& deeper = root.At("Deeper");
  const auto everything = [] {
    int count = 0;
    for (const auto& top : Scenes::Get().Roots()) count += ActiveNodes(*top);
    return count;
  };
  // The expected number is a function because it is worked out after the change: for the screen it
  // counts the tree as the earlier cases have left it.
  const struct {
    const char* change;
    std::function<void()> make;
    std::function<int()> placed;
  } cases[] = {
      {"nothing", [] {}, [] { return 0; }},
      {"the same value again", [&] { moved.SetPosition(moved.position); }, [] { return 0; }},
      {"a pose's tint", [&] { moved.SetPose({.tint = Color::Rgb(0xff0000)}); }, [] { return 0; }},
      {"a move",
       [&] {
         // Moved, Under and Deeper make 3.
         moved.SetPosition({5, 0});
       },
       [] { return 3; }},
      {"a move deep down", [&] { deeper.SetRotation(10); }, [] { return 1; }},
      {"moves above and below",
       [&] {
         // Deeper is reached twice, by its own turn and through the scale of Moved, but is placed
         // once, so the answer stays 3.
         deeper.SetRotation(20);
         moved.SetScale({2, 2});
       },
       [] { return 3; }},
      {"a move while hidden",
       [&] {
         // A hidden node costs nothing until it is shown. The next case then places Hidden and
         // HiddenUnder, which makes 2.
         root.At("HiddenUnder").SetPosition({1, 1});
       },
       [] { return 0; }},
      {"a showing", [&] { root.At("Hidden").SetActive(true); }, [] { return 2; }},
      {"a new parent", [&] { root.At("StillUnder").SetParent(deeper); }, [] { return 1; }},
      {"a new place among siblings",
       [&] {
         // The 2 are Deeper and StillUnder, which the case before hung under it. Under only takes
         // its place among siblings and is not placed again.
         deeper.SetSize({3, 3});
         root.At("Under").SetSiblingIndex(0);
       },
       [] { return 2; }},
      {"moved siblings, two of them taken away",
       [&] {
         // Each of the three is placed once, though two of them leave Row with their move still
         // waiting to be handled.
         for (const char* name : {"A", "B", "C"}) root.At(name).SetPosition({2, 2});
         root.At("B").SetParent(root.At("Still"));
         root.At("C").SetParent(root.At("Still"));
       },
       [] { return 3; }},
      {"the screen",
       [] {
         Screen::Get().Resize({800, 600});
       },
       everything},
  };
  for (const auto& [change, make, placed] : cases) {
    // Settles whatever is left over, so that the difference below belongs to this change alone.
    StackingOrder();
    const uint64_t before = Node::PlacementsMade();
    make();
    StackingOrder();
    EXPECT_EQ(Node::PlacementsMade() - before, static_cast<uint64_t>(placed())) << change;
  }
  // The counts alone would also be met by skipping a node that had moved, so the places themselves
  // are compared at the end.
  for (const char* name : {"Moved", "Deeper", "StillUnder", "HiddenUnder", "A", "B", "C"}) {
    EXPECT_EQ(root.At(name).PlacedTransform(), Transform{} * root.At(name).WorldTransform()) << name;
  }
}

TEST_F(SceneTest, DepthOrdersTheWorldAndTheTreeOrdersCanvases) {
  // A lower z lies nearer: Far is at 0, Middle at -1.5 and Near at -1 + -1 = -2. Raised has z 5
  // but a higher sortingOrder, which counts before depth. Layer 10 lies above them all, and inside
  // it First comes before Second by the tree, whatever its z of -9.
  Show(R"(
    <Node layer="10"><Fill name="First" z="-9"/><Fill name="Second"/></Node>
    <Node z="-1"><Fill name="Near" z="-1"/></Node>
    <Fill name="Middle" z="-1.5"/>
    <Fill name="Raised" z="5" sortingOrder="1"/>
    <Fill name="Far"/>)");
  std::vector<std::string> names;
  for (const StackedNode& stacked : StackingOrder()) names.push_back(stacked.node->name);
  EXPECT_THAT(names, ElementsAre("Far", "Middle", "Near", "Raised", "First", "Second"));
}

}  // namespace
}  // namespace pan
