/*
 * Gathers what the clips want of each node and writes it out in one go. Begin clears the gathered
 * state, Sample adds one track at a time, and Commit sets poses, pictures and active flags.
 * Pictures and flags under a clip's switch are kept as rest values, which return when no clip sets
 * them; Wear and Put change the rest value while there is one, else the node.
 */
#include "engine/animation/rig.h"

#include <ranges>

#include "engine/render/image.h"

namespace pan {
namespace {

Pose Lerp(const Pose& from, const Pose& to, float t) {
  return {pan::Lerp(from.offset, to.offset, t), pan::Lerp(from.rotation, to.rotation, t),
          pan::Lerp(from.scale, to.scale, t), pan::Lerp(from.tint, to.tint, t)};
}

}  // namespace

Ref<Node> Rig::Locate(Node& root, std::string_view path) {
  if (path == ".") return root;
  return path.ends_with('?') ? root.Find(path.substr(0, path.size() - 1)) : root.At(path);
}

Rig::Piece& Rig::PieceAt(const std::string& path) {
  if (const auto known = std::ranges::find(pieces, path, &Piece::path); known != pieces.end()) return *known;
  const Ref<Node> node = Locate(root, path);
  // Two spellings such as "Body" and "Body?" share one piece, or each would overwrite the other's
  // pose; a missing node still gets a piece.
  for (Piece& piece : pieces) {
    if (node && piece.node == node) return piece;
  }
  return pieces.emplace_back(Piece{.path = path, .node = node});
}

void Rig::Begin() {
  for (Piece& piece : pieces) {
    if (!piece.posed) continue;
    // Nodes whose clip is gone thus fall back to the default pose.
    piece.pose = {};
    piece.active.reset();
    piece.picture.reset();
  }
}

void Rig::Sample(Piece& piece, const Track& track, float seconds, float clipLength) {
  piece.posed = true;
  track.Sample(seconds, clipLength, piece.pose);
  if (track.active) piece.active = track.active.At(seconds, clipLength);
  if (track.picture) piece.picture = track.picture.At(seconds, clipLength);
}

void Rig::Commit(float blend) {
  // By index: switching a node on runs its handlers, which may play other clips.
  for (size_t i = 0; i < pieces.size(); ++i) {
    Piece& piece = pieces[i];
    if (!piece.posed || !piece.node) continue;
    piece.node->SetPose(blend < 1 ? Lerp(piece.blendFrom, piece.pose, blend) : piece.pose);
    Switch(piece);
  }
}

void Rig::Switch(Piece& piece) {
  Node& node = *piece.node;
  if (piece.picture || piece.restPicture) {
    Picture& shown = node.Require<Image>().picture;
    // Saved once, at the first switch; later the node shows the clip's picture.
    if (!piece.restPicture) piece.restPicture = shown;
    shown = piece.picture ? *piece.picture : *std::exchange(piece.restPicture, std::nullopt);
  }
  if (piece.active || piece.restActive) {
    if (!piece.restActive) piece.restActive = node.IsActiveSelf();
    node.SetActive(piece.active ? *piece.active : *std::exchange(piece.restActive, std::nullopt));
  }
}

void Rig::HoldPose() {
  // All pieces, since a blend covers every posed one, not just the new clip's.
  for (Piece& piece : pieces) {
    if (piece.node) piece.blendFrom = piece.node->pose;
  }
}

void Rig::Wear(const Skin& skin) {
  // Backwards, so a node dressed twice ends with the value saved first, its original.
  for (const Dress& dress : underSkin | std::views::reverse) Put(dress);
  underSkin.clear();
  for (const Dress& dress : skin.pieces) {
    const Piece& piece = PieceAt(dress.node);
    if (!piece.node) continue;
    Dress& under = underSkin.emplace_back(Dress{.node = dress.node});
    // During a switch the node shows the clip's picture, so the rest value is what to save.
    if (dress.picture) under.picture = piece.restPicture.value_or(piece.node->Require<Image>().picture);
    if (dress.tint) under.tint = piece.node->tint;
    if (dress.active) under.active = piece.restActive.value_or(piece.node->IsActiveSelf());
    Put(dress);
  }
}

// Where a clip is switching the same thing, the skin changes what lies under the switch.
void Rig::Put(const Dress& dress) {
  Piece& piece = PieceAt(dress.node);
  if (!piece.node) return;
  if (dress.picture) (piece.restPicture ? *piece.restPicture : piece.node->Require<Image>().picture) = *dress.picture;
  if (dress.tint) piece.node->tint = *dress.tint;
  if (dress.active && piece.restActive) {
    piece.restActive = dress.active;
  } else if (dress.active) {
    piece.node->SetActive(*dress.active);
  }
}

}  // namespace pan
