/// The screens that stand for the system's own on a desktop. They lie over everything, outlive scene changes, run on
/// real time and take all input, the back key included.
#pragma once

#include <functional>

#include "engine/data/text.h"
#include "platform/ad_mediation.h"

namespace pan {

struct SheetContent {
  Text title;
  /// The name of a picture.
  std::string icon;
  Text heading;
  Text body;
  Text confirm;
  /// Left empty, the sheet has one button.
  Text cancel;
};

/// The back key cancels.
void ShowSheet(const SheetContent& content, std::function<void(bool confirmed)> answered = {});

/// Stands for a full-screen ad. The back key skips it, or closes it once it has finished.
void ShowAdPlaceholder(AdFormat format, std::function<void(bool finished)> closed);

}  // namespace pan
