#pragma once

namespace pan {

class Application;
class Window;

/// Feeds the window's events to the application, steps it and shows its frames, until it wants to quit.
void RunInWindow(Application& application, Window& window);

}  // namespace pan
