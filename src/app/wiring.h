#pragma once

namespace pan {

class Application;

/// Makes the long-lived objects and connects the base's signals to the features, before the first scene loads.
void WireGame(Application& application);

}  // namespace pan
