/*
 * Hands links, mails and files to the desktop through `xdg-open`, and copies pictures into the
 * user's pictures folder. Opening, mailing and sharing meet in `LaunchOrExplain`, which starts a
 * child process or shows a sheet that says why it could not. The game does not wait for a child to
 * end; its id stays in `children` until a later launch reaps it.
 */
#include "platform/desktop/desktop_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/data/data_folder.h"
#include "engine/net/url.h"
#include "platform/desktop/sheets.h"
#include "platform/journal.h"
#include "platform/settings.h"

namespace pan {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

void Explain(std::string_view bodyKey) {
  ShowSheet({.title = Tr("platform_link_title"),
             .icon = "platform/icons:link",
             .heading = Tr("platform_link_heading"),
             .body = Tr(bodyKey),
             .confirm = Tr("common_ok")});
}

// Numbers the name until it is free: with `cake.png` and `cake-2.png` present it gives
// `cake-3.png`. A check that fails counts as free, which ends the loop.
fs::path FreeName(const fs::path& folder, const fs::path& name) {
  fs::path candidate = folder / name;
  std::error_code ignored;
  for (int copy = 2; fs::exists(candidate, ignored); ++copy) {
    candidate = folder / fmt::format("{}-{}{}", name.stem().string(), copy, name.extension().string());
  }
  return candidate;
}

}  // namespace

DesktopOpener::DesktopOpener() : links(Settings::Get().Section<Links>("links")) {}

void DesktopOpener::OpenUrl(const std::string& url) {
  // An empty address passes this check, so that `LaunchOrExplain` can tell the player that no link
  // is set.
  if (!url.empty() && !IsWebAddress(url)) return Log::Warning("refused to open a link that is not http or https");
  Journal::Get().Note("opener", "OpenUrl", Value::Map({{"url", url}}));
  LaunchOrExplain(url);
}

void DesktopOpener::ComposeMail(const std::string& address, const std::string& subject, const std::string& body) {
  Journal::Get().Note("opener", "ComposeMail",
                      Value::Map({{"address", address}, {"subject", subject}, {"body", body}}));
  // The encoder turns `@` into `%40`; it is put back so that the mail program gets an address in
  // its usual form.
  const std::string recipient = ReplaceAll(UrlEncode(address), "%40", "@");
  const std::string query = UrlEncodeFields({{"subject", subject}, {"body", body}});
  LaunchOrExplain(address.empty() ? "" : fmt::format("mailto:{}?{}", recipient, query));
}

void DesktopOpener::Share(const fs::path& file, const std::string& subject, const std::string& targetApp) {
  Journal::Get().Note("opener", "Share",
                      Value::Map({{"file", file.filename().string()}, {"subject", subject}, {"targetApp", targetApp}}));
  // Pending writes must reach the disk first, since another program is about to read the file.
  DataFolder::Get().Flush();
  LaunchOrExplain(fs::absolute(file).string());
}

bool DesktopOpener::SaveToGallery(const fs::path& file, const std::string& album, const std::string& name) {
  Journal::Get().Note("opener", "SaveToGallery", Value::Map({{"album", album}, {"name", name}}));
  DataFolder::Get().Flush();
  const fs::path folder = PicturesFolder() / fs::path(album).filename();
  std::error_code problem;
  fs::create_directories(folder, problem);
  if (!problem) fs::copy_file(file, FreeName(folder, fs::path(name).filename()), problem);
  if (problem) Log::Warning("cannot save a picture in {}: {}", folder.string(), problem.message());
  return !problem;
}

void DesktopOpener::LaunchOrExplain(const std::string& target) {
  if (target.empty()) return Explain("platform_link_not_set");
  if (!Launch(target)) Explain("platform_link_no_opener");
}

bool DesktopOpener::Launch(const std::string& target) {
  // Reaps children that have ended, so they do not stay behind as zombies. `waitpid` gives 0 for
  // one still running, which is kept; an ended child or an error takes the id off the list.
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  // A browser outlives the game, and must not keep its files open or its data folder locked.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Closes descriptors from 3 upwards in the child. Its input is `/dev/null`, while output and
  // errors stay shared with the game.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  std::string program = "xdg-open";
  // Copied because the argument array wants pointers to non-const text. No shell splits the target
  // on its way to the program, so spaces and `&` arrive unchanged.
  std::string argument = target;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Tells that the program was found and started; whether it then manages to open the target is
  // not known here.
  const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (started) children.push_back(child);
  return started;
}

fs::path DesktopOpener::PicturesFolder() const {
  constexpr std::string_view kAssignment = "XDG_PICTURES_DIR=";
  const std::string home = Environment("HOME", ".");
  const fs::path userDirs = fs::path(Environment("XDG_CONFIG_HOME", home + "/.config")) / "user-dirs.dirs";
  for (const std::string& line : Split(ReadFile(userDirs).bytes, '\n')) {
    if (!line.starts_with(kAssignment)) continue;
    // Drops the quotes, then fills in the home folder: `"$HOME/Photos"` with a home of
    // `/home/chef` becomes `/home/chef/Photos`. The first matching line wins.
    return ReplaceAll(ReplaceAll(line.substr(kAssignment.size()), "\"", ""), "$HOME", home);
  }
  return fs::path(home) / "Pictures";
}

}  // namespace pan
