#include "core/Files.h"

#include <cerrno>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST(Files, ABoundedReadTakesOnlyARegularFileWithinItsLimitAndNeverWaits) {
    const test::TempFolder folder;
    WriteFile(folder / "small", "1234");
    WriteFile(folder / "large", "12345");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(ReadFile(folder / "small", 4), "1234");
    for (const char* name : {"large", "fifo", "."}) EXPECT_THROW(ReadFile(folder / name, 4), UnfitFile) << name;
    EXPECT_EQ(ReadFile(folder / "fifo"), "") << "no writer is awaited";
}

TEST(Files, AnInjectedFaultFailsThatCallOnThatFileAlone) {
    const test::TempFolder folder;
    SetFileFaults([](std::string_view call, const std::filesystem::path& path) {
        return call == "rename" && path.filename() == "file" ? EXDEV : 0;
    });
    WriteFile(folder / "other", "other");
    EXPECT_THAT([&] { ReplaceFile(folder / "file", "new"); },
                testing::Throws<std::system_error>(
                    testing::Property(&std::system_error::code, std::make_error_code(std::errc::cross_device_link))));
    SetFileFaults({});
    EXPECT_FALSE(FileExists(folder / "file"));
    EXPECT_EQ(ReadFile(folder / "other"), "other");
}

TEST(Files, AFullDiskIsAnError) {
    EXPECT_THROW(WriteFile("/dev/full", "bytes"), std::system_error);
}

}  // namespace
}  // namespace lumora
