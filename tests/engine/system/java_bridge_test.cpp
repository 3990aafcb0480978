/*
 * Checks that the current activity is a null JavaValue without a platform bridge and the bridge's
 * own activity with one, booting anew for each case.
 */
#include "support/engine_test.h"
#include "support/recording_services.h"

namespace engine {
namespace {

using JavaTest = support::EngineTest;

TEST_F(JavaTest, TheActivityComesFromTheBridgeOrIsNull) {
    Settings.Platform.Java = nullptr;
    Boot();
    EXPECT_EQ(Java::CurrentActivity(), JavaValue());

    const auto java = std::make_shared<support::RecordingJava>();
    Settings.Platform.Java = java;
    Boot();
    EXPECT_EQ(Java::CurrentActivity(), JavaValue(java->Activity));
}

}  // namespace
}  // namespace engine
