#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pan {

class PictureSource;
class SvgSheet;

/// The pictures of one folder, with its style.css and defs.svg. Each file is read once, when first asked for. It
/// must outlive its pictures.
class SvgLibrary {
 public:
  explicit SvgLibrary(std::filesystem::path folder);
  ~SvgLibrary();

  /// The game's art. Those files never change, so this lasts from run to run and a `Picture` may be a constant.
  static SvgLibrary& Shipped();

  /// Always the same object for one name. Throws when there is no such picture or it is malformed.
  std::shared_ptr<const PictureSource> Get(std::string_view name);
  /// Like `Get`, but null when there is no such file or symbol, which callers that try names in turn expect. A
  /// malformed file still throws.
  std::shared_ptr<const PictureSource> Find(std::string_view name);

  std::vector<std::string> List();
  /// Paints every picture, and returns a message with file and line for each fault.
  std::vector<std::string> Check();

 private:
  const SvgSheet& Shared();
  const SvgSheet& Sheet(const std::string& stem);
  std::vector<std::string> Stems() const;
  std::vector<std::string> NamesIn(const std::string& stem);
  bool HasFile(const std::string& file) const;
  std::string Read(const std::string& file) const;
  std::string NameForMessages(const std::string& file) const;

  std::filesystem::path folder;
  std::unique_ptr<SvgSheet> shared;
  std::map<std::string, std::unique_ptr<SvgSheet>> sheets;
  /// Null for a name known to be absent.
  std::map<std::string, std::shared_ptr<const PictureSource>, std::less<>> pictures;
};

}  // namespace pan
