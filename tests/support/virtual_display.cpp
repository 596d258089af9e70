#include "support/virtual_display.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace pan {

ChildProcess::ChildProcess(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  id = fork();
  if (id < 0) throw Error("cannot start {}", command.front());
  if (id > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  execvp(arguments.front(), arguments.data());
  _exit(EXIT_FAILURE);
}

int ChildProcess::Stop() {
  int status = 0;
  if (id == 0) return status;
  kill(id, SIGTERM);
  waitpid(std::exchange(id, 0), &status, 0);
  return status;
}

VirtualDisplay::VirtualDisplay(int width, int height) : width(width), height(height) {
  // The server picks a free number and writes it to the pipe once it is ready.
  int ends[2];
  if (pipe(ends) != 0) throw Error("cannot make a pipe");
  server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-nolisten", "tcp", "-noreset",
                                          "-nocursor", "-fbdir", folder.path, "-screen", "0",
                                          fmt::format("{}x{}x24", width, height)});
  close(ends[1]);
  std::string display = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") throw Error("Xvfb did not start");
  if (const char* before = getenv("DISPLAY")) previousDisplay = before;
  setenv("DISPLAY", display.c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
  if (previousDisplay) {
    setenv("DISPLAY", previousDisplay->c_str(), true);
  } else {
    unsetenv("DISPLAY");
  }
}

void VirtualDisplay::Do(std::string_view xdotoolCommand) const {
  const std::string command = fmt::format("xdotool {}", xdotoolCommand);
  if (std::system(command.c_str()) != 0) throw Error("{} failed", command);
}

Bitmap VirtualDisplay::Grab() const {
  // The server keeps its screen in a file that ends with the pixels.
  Bitmap screen(width, height);
  const auto size = static_cast<std::streamsize>(screen.ByteCount());
  std::ifstream file(folder.path / "Xvfb_screen0", std::ios::binary);
  if (!file.seekg(-size, std::ios::end).read(reinterpret_cast<char*>(screen.Row(0)), size)) throw Error("no screen");
  for (uint32_t* pixel = screen.Row(0); pixel != screen.Row(height); ++pixel) *pixel |= 0xff000000;
  return screen;
}

}  // namespace pan
