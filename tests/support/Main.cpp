#include <cstdlib>

#include <gmock/gmock.h>

#include "support/TempFolder.h"

#ifdef __SANITIZE_THREAD__
// The software renderer's own worker threads meet through locks that ThreadSanitizer did not see being made, since
// the graphics driver is not built for it. Only a report with the driver on one of its stacks is dropped.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n";
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Whatever a test forgets, it cannot reach the player's saves.
    const lumora::test::TempFolder dataHome;
    setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);
    return RUN_ALL_TESTS();
}
