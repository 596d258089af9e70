/*
 * Runs the lab's program as a child process joined by two pipes, one feeding its standard input
 * and one bringing back its standard output. Send writes one line and blocks until one line
 * returns, which keeps commands and answers in step.
 */
#include "support/drive_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <utility>

#include "engine/base/assets.h"
#include "engine/base/error.h"

namespace pan {

DriveProcess::DriveProcess(const std::filesystem::path& data) {
  int commands[2];
  int answers[2];
  // Closed on exec, so that the lab's input ends when the test closes its end.
  if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) throw Error("cannot make pipes");
  id = fork();
  if (id < 0) throw Error("cannot start the lab");
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The duplicates stay open across exec, while the original ends close.
    dup2(commands[0], STDIN_FILENO);
    dup2(answers[1], STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    const std::string lab = Assets::Root() / "../../bin/panmelody-lab";
    execl(lab.c_str(), lab.c_str(), "drive", "--data", data.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }
  // While this process held the child's writing end, reading answers would never reach end of
  // file.
  close(commands[0]);
  close(answers[1]);
  input = commands[1];
  output = fdopen(answers[0], "r");
}

DriveProcess::~DriveProcess() {
  close(input);
  if (id > 0) waitpid(id, nullptr, 0);
  std::fclose(output);
}

std::string DriveProcess::Send(std::string_view command) {
  const std::string line = std::string(command) + '\n';
  if (write(input, line.data(), line.size()) != static_cast<ssize_t>(line.size())) throw Error("the lab is gone");
  char* answer = nullptr;
  size_t size = 0;
  const ssize_t length = getline(&answer, &size, output);
  // An answer keeps its newline; end of file gives an empty string.
  std::string text = length > 0 ? std::string(answer, length) : "";
  std::free(answer);
  return text;
}

void DriveProcess::Kill() {
  kill(id, SIGKILL);
  // Zeroing the id tells the destructor that the child has already been reaped.
  waitpid(std::exchange(id, 0), nullptr, 0);
}

}  // namespace pan
