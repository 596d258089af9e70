/// The levels that are first played in a scene of their own, which teaches something.
#pragma once

#include <array>
#include <string>

#include "core/content/level_id.h"

namespace pan {

struct Lesson {
  LevelId level;
  const char* scene;

  /// Its number among the completed tutorials.
  int Id() const { return std::stoi(fmt::format("1111{}{}", level.chapter, level.level)); }
};

inline constexpr std::array kLessons{
    Lesson{{1, 2}, "Restaurant1_5"},   Lesson{{1, 8}, "Restaurant1_2"},   Lesson{{1, 10}, "Restaurant1_3"},
    Lesson{{1, 13}, "Restaurant1_4"},  Lesson{{2, 1}, "Restaurant12_1"},  Lesson{{3, 1}, "Restaurant13_1"},
    Lesson{{4, 1}, "Restaurant14_1"},  Lesson{{5, 1}, "Restaurant7_1"},   Lesson{{6, 1}, "Restaurant8_1"},
    Lesson{{7, 1}, "Restaurant9_1"},   Lesson{{8, 1}, "Restaurant10_1"},  Lesson{{9, 1}, "Restaurant2_1"},
    Lesson{{10, 1}, "Restaurant3_1"},  Lesson{{11, 1}, "Restaurant4_1"},  Lesson{{12, 1}, "Restaurant5_1"},
    Lesson{{13, 1}, "Restaurant6_1"},  Lesson{{14, 1}, "Restaurant19_1"}, Lesson{{15, 1}, "Restaurant16_1"},
    Lesson{{15, 5}, "Restaurant16_2"}, Lesson{{16, 1}, "Restaurant17_1"}, Lesson{{17, 1}, "Restaurant18_1"},
};

/// Where three plates are filled before the first customer: a drink, and two of the first station's dish.
constexpr LevelId kComboLesson{1, 8};
/// Where an ice cream is given and served, and where puddings are given.
constexpr LevelId kIceCreamLesson{1, 10};
constexpr LevelId kPuddingLesson{1, 13};

}  // namespace pan
