/// `panmelody-lab content`: checks every shipped asset against the others. Each feature's checks are in checks/.
#pragma once

#include <fmt/format.h>

#include <vector>

#include "engine/data/value.h"
#include "lab/catalogue.h"
#include "lab/driver.h"

namespace pan::lab {

struct Problems {
  template <class... Args>
  void Add(fmt::format_string<Args...> format, Args&&... args) {
    lines.push_back(fmt::format(format, std::forward<Args>(args)...));
  }
  void AddAll(const std::vector<std::string>& more) { lines.insert(lines.end(), more.begin(), more.end()); }

  std::vector<std::string> lines;
};

struct ContentCheck {
  void (*run)(Driver& driver, Problems& problems);
};

/// `CONTENT_CHECK("items") { problems.Add(...); }`. The body has a `driver` on a game just launched.
#define CONTENT_CHECK(name)                                                                    \
  LAB_ENTRY(::pan::lab::ContentCheck, name, void, [[maybe_unused]] ::pan::lab::Driver& driver, \
            ::pan::lab::Problems& problems)

/// Runs the checks whose names contain `only`.
Value CheckContent(std::string_view only);

}  // namespace pan::lab
