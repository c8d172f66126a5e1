#include <cstdlib>

#include <gmock/gmock.h>

#include "support/TempFolder.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Whatever a test forgets, it cannot reach the player's saves.
    const lumora::test::TempFolder dataHome;
    setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);
    return RUN_ALL_TESTS();
}
