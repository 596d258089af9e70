/*
 * Tests how data reaches the disk and comes back: replacing one file whole, a folder that gathers
 * writes into commits, preferences kept as JSON in that folder, and a binary record around a
 * string. Many folder tests let the folder object go, or kill its process, and then look at the
 * files directly or through a new folder. That order matters, because a live folder answers from
 * pending changes and holds a lock. The recovery tests prepare leftovers by hand and expect the
 * next start to deal with them.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <random>
#include <thread>

#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "engine/data/string_file.h"
#include "support/temp_folder.h"
#include "support/test_log.h"

namespace pan {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

TEST(Files, AFailureAtAnyStepLeavesTheWholeOldOrNewFile) {
  const TempFolder folder;
  const fs::path path = folder.path / "save";
  std::set<std::string> survivors;
  // Round N makes the Nth step fail. The loop ends in the first round whose number is above the
  // count of steps, since then nothing fails and the replacement succeeds, so the count need not
  // be known here.
  for (int failing = 1;; ++failing) {
    // Puts the old contents back, because a late failure in the round before may have left the new
    // ones.
    ASSERT_TRUE(ReplaceFile(path, "the old contents"));
    const TestLog log;
    int step = 0;
    // The callback is asked before each step can go on: zero lets it pass, and an error number
    // makes it fail.
    if (ReplaceFile(path, "new", [&] { return ++step == failing ? EIO : 0; })) break;
    survivors.insert(ReadFile(path).bytes);
    EXPECT_EQ(log.warnings.size(), 1);
    // One entry means that a failed replacement leaves no temporary file beside the real one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
  }
  // Both must have occurred: an early failure keeps the old file, while a late one leaves the new
  // file in place although the call reports failure.
  EXPECT_THAT(survivors, ElementsAre("new", "the old contents"));
}

TEST(Files, TellsMissingFromUnreadable) {
  const TempFolder folder;
  EXPECT_TRUE(ReadFile(folder.path / "absent").IsMissing());
  // A folder exists but cannot be read as a file, so it must not pass for a missing one.
  EXPECT_TRUE(ReadFile(folder.path).IsUnreadable());
}

TEST(DataFolder, ReadsSeePendingChangesAndAllReachTheDisk) {
  const TempFolder temp;
  {
    // Its scope ends before the checks on the disk, as the destructor has to write out what is
    // still pending.
    DataFolder folder(temp.path / "data");
    for (int round = 0; round < 200; ++round) {
      folder.Write("temp/a", std::to_string(round));
      folder.Write("temp/b", "doomed");
      // Written and removed within one round, so reads and listings must let the removal win even
      // before anything reaches the disk.
      folder.Remove("temp/b");
      ASSERT_EQ(folder.Read("temp/a").bytes, std::to_string(round));
      ASSERT_FALSE(folder.Exists("temp/b"));
      ASSERT_THAT(folder.List("temp"), ElementsAre("temp/a"));
    }
    // The second name goes down one folder before it climbs two, so looking at the start of a name
    // is not enough.
    for (const char* name : {"../x", "a/../../x", "/etc/x", ""}) EXPECT_THROW(folder.Write(name, ""), Error);
  }
  EXPECT_EQ(ReadFile(temp.path / "data/temp/a").bytes, "199");
  EXPECT_FALSE(fs::exists(temp.path / "data/temp/b"));
  EXPECT_EQ(fs::status(temp.path / "data").permissions(), fs::perms::owner_all);
}

TEST(DataFolder, RefusesAFolderThatAnotherCopyHolds) {
  const TempFolder temp;
  // A flock lock belongs to the opened file, not to the process, so a second open here conflicts
  // just as another process would. Closing it releases the lock.
  const int other = open(temp.path.c_str(), O_RDONLY);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  EXPECT_THROW(DataFolder{temp.path}, Error);
  close(other);
  const DataFolder folder(temp.path);
}

// A process that writes two files as one change, over and over, is killed at random moments: each start finds the two
// files at the same count, whatever the kill interrupted.
TEST(DataFolder, AChangeToSeveralFilesOutlastsAKillWhole) {
  const TempFolder temp;
  const fs::path path = temp.path / "data";
  // The fixed seed repeats the same sleep lengths on each run, though where the kill lands still
  // depends on scheduling.
  std::mt19937 random(7);
  int lastSeen = -1;
  for (int round = 0; round < 24; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      DataFolder folder(path);
      // Goes on from the count that the previous round left.
      int count = std::atoi(folder.Read("a").bytes.c_str());
      // The second file is added while the commit announces that it is writing, so both belong to
      // one change. The 20,000 letters make that write longer, and atoi stops at the first of
      // them.
      folder.writing.Connect([&] { folder.Write("b", std::to_string(count) + std::string(20000, 'b')); });
      // The child has no way out of this loop but the kill, so it does not run on into the rest of
      // the test.
      for (;;) {
        folder.Write("a", std::to_string(++count));
        folder.Commit();
      }
    }
    // Once the child is writing, however loaded the machine is.
    for (int waited = 0; waited < 2000 && !fs::exists(path / "a"); ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(child, SIGKILL);
    // The child must be gone before the folder is opened again, or its lock could still be held.
    waitpid(child, nullptr, 0);

    const DataFolder folder(path);
    const int a = std::atoi(folder.Read("a").bytes.c_str());
    ASSERT_EQ(std::atoi(folder.Read("b").bytes.c_str()), a) << "after kill " << round;
    // Equal counts are allowed, because a child may be killed before its first commit lands.
    EXPECT_GE(a, lastSeen);
    lastSeen = a;
    EXPECT_FALSE(fs::exists(path / "changes.journal"));
    EXPECT_FALSE(fs::exists(path / "b.partial"));
  }
  EXPECT_GT(lastSeen, 0);
}

// A kill in the middle of replacing a file leaves NAME.partial, which the next start removes, in any folder.
TEST(DataFolder, TheNextStartRemovesWhatAKillLeftHalfWritten) {
  const TempFolder temp;
  // The last name is "partial" as a whole and not as an ending, so it must survive.
  for (const char* name : {"prefs.json", "prefs.json.partial", "temp/ad.png.partial", "temp/partial"}) {
    ASSERT_TRUE(ReplaceFile(temp.path / name, "bytes"));
  }
  const DataFolder folder(temp.path);
  EXPECT_TRUE(fs::exists(temp.path / "prefs.json"));
  EXPECT_TRUE(fs::exists(temp.path / "temp/partial"));
  EXPECT_FALSE(fs::exists(temp.path / "prefs.json.partial"));
  EXPECT_FALSE(fs::exists(temp.path / "temp/ad.png.partial"));
}

TEST(DataFolder, AJournalThatIsNotWholeIsSetAsideAndOneThatLeadsOutsideIsNotFollowed) {
  const TempFolder temp;
  ASSERT_TRUE(ReplaceFile(temp.path / "a", "old"));
  // Holds one record, a name of 1 byte and contents of 3: "a" and "new". The closing "end" is
  // absent, so nothing of it may be applied and "a" keeps "old".
  ASSERT_TRUE(ReplaceFile(temp.path / "changes.journal", "panmelody changes 1\nwrite 1 3\nanew"));
  {
    const TestLog log;
    const DataFolder folder(temp.path);
    EXPECT_EQ(folder.Read("a").bytes, "old");
    EXPECT_EQ(log.warnings.size(), 1);
  }
  EXPECT_TRUE(fs::exists(temp.path / "changes.journal.damaged-1"));

  // A whole journal with three records: write "new" to "../x", write "new" to "a", remove "b". The
  // first is skipped with a warning and the other two are still carried out.
  ASSERT_TRUE(ReplaceFile(temp.path / "changes.journal",
                          "panmelody changes 1\nwrite 4 3\n../xnewwrite 1 3\nanewremove 1\nbend\n"));
  ASSERT_TRUE(ReplaceFile(temp.path / "b", "gone"));
  const TestLog log;
  const DataFolder folder(temp.path);
  EXPECT_EQ(folder.Read("a").bytes, "new");
  EXPECT_FALSE(folder.Exists("b"));
  EXPECT_FALSE(fs::exists(temp.path.parent_path() / "x"));
  EXPECT_EQ(log.warnings.size(), 1);
  EXPECT_FALSE(fs::exists(temp.path / "changes.journal"));
}

/// The folder as a start finds it, which finishes a journal left there.
std::map<std::string, std::string> Opened(const fs::path& data) {
  const DataFolder folder(data);
  std::map<std::string, std::string> files;
  for (const char* name : {"a", "b"}) files[name] = folder.Read(name).bytes;
  return files;
}

// A disk that refuses a write, whichever file it refuses and however, never stands between two steps: the refused
// change waits, whole, takes in every later one, and lands as one once the disk takes writes again. Reads see the
// newest all along, and each spell of refusal is logged once, with the folder and the reason.
TEST(DataFolder, ARefusedChangeIsKeptWholeAndLandsWithEveryLaterOne) {
  // The file whose writing is refused, and the error number that the refusal reports.
  struct Case {
    std::string_view refused;
    int error;
  };
  for (const Case c :
       {Case{"", ENOSPC}, Case{"", EROFS}, Case{"changes.journal", ENOSPC}, Case{"b", ENOSPC}, Case{"a", EROFS}}) {
    SCOPED_TRACE(testing::Message() << "refusing \"" << c.refused << "\" with " << std::strerror(c.error));
    const TempFolder temp;
    const fs::path data = temp.path / "data";
    const fs::path killed = temp.path / "killed";
    {
      const TestLog log;
      DataFolder folder(data);
      std::vector<bool> told;
      folder.refusing.Connect([&](bool refusing) { told.push_back(refusing); });
      folder.Write("a", "1");
      folder.Write("b", "1");
      ASSERT_TRUE(folder.Flush());

      folder.Refuse(c.refused, c.error);
      folder.Write("a", "2");
      folder.Write("b", "2");
      EXPECT_FALSE(folder.Flush());
      const uint64_t mark = folder.Mark();
      // Even frames write "b" and odd ones "a", so after frame 0 the newest "a" is still "2", and
      // from frame 1 on it is "3".
      for (int frame = 0; frame < 10; ++frame) {
        folder.Write(frame % 2 ? "a" : "b", "3");  // Each alone, as a save that follows a grant would be.
        folder.Commit();
        // Ten halves make five retry pauses, so the refusal goes on through several of them, yet
        // one signal and one warning are expected.
        folder.Update(DataFolder::kRetryPause / 2);
        EXPECT_EQ(folder.Read("a").bytes, frame == 0 ? "2" : "3");
      }
      EXPECT_FALSE(folder.Flush());
      EXPECT_EQ(folder.ProgressOf(mark), DataFolder::Progress::Refused);
      EXPECT_TRUE(folder.Refusing());
      EXPECT_THAT(told, ElementsAre(true));
      // The copy has its own path, so it can be opened later without meeting the lock on the
      // original.
      fs::copy(data, killed, fs::copy_options::recursive);  // What a kill now would leave.
      ASSERT_EQ(log.warnings.size(), 1);
      EXPECT_THAT(log.warnings[0], testing::HasSubstr(data.string()));
      EXPECT_THAT(log.warnings[0], testing::HasSubstr(std::strerror(c.error)));

      // An error of zero ends the refusal.
      folder.Refuse("", 0);
      folder.Update(DataFolder::kRetryPause);
      // The retry may finish after the call that started it, so the mark's progress is polled for
      // up to about two seconds.
      for (int waited = 0; waited < 2000 && folder.ProgressOf(mark) != DataFolder::Progress::Written; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // Passes no time, but gives the folder a chance to take in the result before its state is
      // checked.
      folder.Update(0);
      EXPECT_FALSE(folder.Refusing()) << "tried again at the application's pace";
      EXPECT_TRUE(folder.Flush());
      EXPECT_THAT(told, ElementsAre(true, false));
      EXPECT_FALSE(fs::exists(data / "changes.journal"));
      EXPECT_EQ(log.warnings.size(), 1);
    }
    EXPECT_EQ(Opened(data), (std::map<std::string, std::string>{{"a", "3"}, {"b", "3"}}));
    // A journal that was written whole for the refused change, or for a later try of it, is finished.
    const auto stands = Opened(killed);
    // Which step stands depends on the file that was refused, so the test asks for equal values
    // and not for a certain one.
    EXPECT_EQ(stands.at("a"), stands.at("b")) << "one step, never a mix";
  }
}

// These constants hold a key and a default but no store: they act on the Preferences object that
// is alive, so each use needs one.
const IntPref kCount{"count", 5};
const FloatPref kPrice{"price"};
const StringPref kName{"name", "nobody"};

TEST(Preferences, LastToTheNextRun) {
  DataFolder folder;
  {
    const Preferences preferences(folder);
    EXPECT_FALSE(kCount.Has());
    // Nothing is stored yet, so the sum starts from the default: 5 + 2 = 7.
    EXPECT_EQ(kCount.Add(2), 7);
    kPrice.Set(4.99f);
    kName.Set("Ann");
    // Shares its key with kName. The number replaces the string, so kName later falls back to its
    // default, and deleting through kName removes the number.
    IntPref("name").Set(1);
  }
  const Preferences preferences(folder);
  EXPECT_EQ(kCount.Get(), 7);
  EXPECT_EQ(kPrice.Get(), 4.99f);
  EXPECT_EQ(kName.Get(), "nobody");
  kName.Delete();
  EXPECT_FALSE(IntPref("name").Has());
  Preferences::Get().DeleteAll();
  EXPECT_FALSE(kCount.Has() || kPrice.Has());
  Preferences::Get().Flush();
  EXPECT_EQ(folder.Read("prefs.json").bytes.find("count"), std::string::npos);
}

TEST(Preferences, AreWrittenWithinASecondOrWithASave) {
  DataFolder folder;
  Preferences preferences(folder);
  kCount.Set(111);
  preferences.Update(0.1);
  EXPECT_FALSE(folder.Exists("prefs.json"));
  // Together with the 0.1 before, this makes the full second after which a change is written.
  preferences.Update(0.9);
  EXPECT_THAT(folder.Read("prefs.json").bytes, testing::HasSubstr("111"));
  kCount.Set(222);
  folder.Write("data.dat", "");
  // Committing another file takes the waiting preference along, with no update in between.
  folder.Commit();
  EXPECT_THAT(folder.Read("prefs.json").bytes, testing::HasSubstr("222"));
}

TEST(Preferences, EachDamagedFileIsKept) {
  const TestLog log;
  DataFolder folder;
  // The first is broken JSON, the second sound JSON that is not an object. Both are set aside
  // under the next free number, and the count starts again from 5.
  for (const char* damaged : {"{\"ints\":", "[1]"}) {
    folder.Write("prefs.json", damaged);
    const Preferences preferences(folder);
    EXPECT_EQ(kCount.Add(1), 6);
  }
  EXPECT_EQ(folder.Read("prefs.json.damaged-1").bytes, "{\"ints\":");
  EXPECT_EQ(folder.Read("prefs.json.damaged-2").bytes, "[1]");
}

TEST(StringFile, HasTheRecordLayoutAndIgnoresATail) {
  const std::string text(300, 'x');
  // The s suffix keeps the zero bytes, where a plain literal would end at the first. A text of 300
  // needs two length bytes with seven bits in each, low ones first: 44 + 2 * 128.
  const std::string bytes = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\6\1\0\0\0\xac\2"s + text + "\x0b";
  EXPECT_EQ(EncodeStringFile(text), bytes);
  EXPECT_EQ(DecodeStringFile(bytes + "old tail"), text);
  // Cutting the record at any point must throw, while extra bytes after its end are ignored.
  for (size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(DecodeStringFile(bytes.substr(0, size)), Error);
}

}  // namespace
}  // namespace pan
