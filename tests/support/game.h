#pragma once

#include <gtest/gtest.h>

#include "lab/driver.h"

namespace pan {

/// The whole game, freshly installed and just launched. A test that needs options makes its own `lab::Driver`.
class GameTest : public testing::Test {
 protected:
  lab::Driver driver;
};

}  // namespace pan
