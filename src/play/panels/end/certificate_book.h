#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "play/panels/end/end_panel.h"

namespace pan {

class Animator;
class Image;

/// The restaurant's book on the win panel, into which the level's statistics fly.
class CertificateBook final : public Component {
 public:
  /// Adds the win to that restaurant's certificate, and shows its book.
  void Enter(int chapter, const LevelStatistics& statistics);
  /// Sends the statistics off one after the other. It is over when the last has set out.
  Routine Collect();

  /// Raised as each one arrives.
  Signal<> onArrival;

 private:
  Routine IMove(Ref<Node> flyer);

  Ref<Animator> book;
  /// The restaurant's shop front, on the cover.
  Ref<Image> bookIcon;
  /// Earned with the restaurant's last key, and coloured by the win rate.
  Ref<Image> certiIcon;
  std::vector<Ref<Node>> flyers;
  Sound IncreaseGoldAudio;
  FIELDS(book, bookIcon, certiIcon, flyers, IncreaseGoldAudio)
};

}  // namespace pan
