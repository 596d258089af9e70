/*
 * Runs the whole test program, resetting the per-run values before each test and turning a logged
 * error into a failure of the test that is running, while warnings are only printed.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace {

class FreshStart : public testing::EmptyTestEventListener {
  // Called before the fixture is constructed, so fixtures already start from reset values.
  void OnTestStart(const testing::TestInfo&) override { pan::ResetPerRunValues(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The listener list takes ownership, so the object is not deleted here.
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  pan::Log::Redirect([](pan::Log::Level level, std::string_view line) {
    if (level == pan::Log::Level::Error) ADD_FAILURE() << "logged error: " << line;
    if (level == pan::Log::Level::Warning) pan::Log::Print(level, line);
  });
  return RUN_ALL_TESTS();
}
