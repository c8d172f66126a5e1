#include "core/Files.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace lumora {
namespace {

TEST(Files, AFailedReplacementLeavesTheOldFileWhole) {
    const test::TempFolder folder;
    ReplaceFile(folder / "file", "old");
    std::filesystem::create_directory(folder / "file.tmp");
    EXPECT_THROW(ReplaceFile(folder / "file", "new"), std::system_error);
    EXPECT_EQ(ReadFile(folder / "file"), "old");
}

TEST(Files, AFullDiskIsAnError) {
    EXPECT_THROW(WriteFile("/dev/full", "bytes"), std::system_error);
}

}  // namespace
}  // namespace lumora
