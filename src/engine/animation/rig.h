#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/animation/clip.h"

namespace pan {

/// The nodes that one animator has touched, with what they looked like before, so that a clip leaves no trace.
class Rig {
 public:
  struct Piece {
    std::string path;
    Ref<Node> node;
    Pose pose;
    Pose blendFrom;
    /// Whether a clip has ever moved it; one that only skins dress keeps its pose to itself.
    bool posed = false;
    /// What the clips ask for in this frame.
    std::optional<bool> active;
    std::optional<Picture> picture;
    /// What a clip's switch covers up.
    std::optional<bool> restActive;
    std::optional<Picture> restPicture;
  };

  explicit Rig(Node& root) : root(root) {}

  /// The node that a track or skin names. Throws when it is missing and not optional.
  static Ref<Node> Locate(Node& root, std::string_view path);
  Piece& PieceAt(const std::string& path);

  /// A frame is `Begin`, any number of `Sample`s, and `Commit` with how far the blend has come.
  void Begin();
  static void Sample(Piece& piece, const Track& track, float seconds, float clipLength);
  void Commit(float blend);

  /// Makes the present pose the one that the next blend starts from.
  void HoldPose();
  /// Takes the last skin off and puts this one on.
  void Wear(const Skin& skin);

 private:
  void Put(const Dress& dress);
  static void Switch(Piece& piece);

  Node& root;
  /// A deque, because tracks hold pointers to its pieces.
  std::deque<Piece> pieces;
  std::vector<Dress> underSkin;
};

}  // namespace pan
