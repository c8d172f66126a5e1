/*
 * Drives the file helpers against real files in a temporary folder: replacement by way of a
 * file.tmp beside the target, bounded reads, folder locks and the errors they throw. Failures come
 * from the system itself, as with a FIFO or a size limit, or from a hook set with SetFileFaults.
 * The hook stays set until replaced, so a test that sets one clears it again.
 */
#include "core/Files.h"

#include <cerrno>

#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFailedReplacementLeavesTheOldFileWhole) {
    const test::TempFolder folder;
    ReplaceFile(folder / "file", "old");
    // The hook returns the errno a call is to fail with, or 0 to let it go ahead.
    SetFileFaults([](std::string_view call, const fs::path& path) {
        return call == "write" && path.filename() == "file.tmp" ? ENOSPC : 0;
    });
    EXPECT_THROW(ReplaceFile(folder / "file", "new"), std::system_error);
    SetFileFaults({});
    EXPECT_EQ(ReadFile(folder / "file"), "old");
}

TEST(Files, TheTemporaryFileIsMadeAnewWhateverStoodAtItsName) {
    const test::TempFolder folder;
    const fs::path temporary = folder / "file.tmp";
    // A plain open would wait on the FIFO, fail on the folder, write into "other" through either
    // link, and without truncation keep the tail of the longer file.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"FIFO", [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }},
        {"folder", [&] { fs::create_directories(temporary / "inside"); }},
        {"link", [&] { fs::create_symlink(folder / "other", temporary); }},
        {"second name", [&] { fs::create_hard_link(folder / "other", temporary); }},
        {"longer file", [&] { WriteFile(temporary, "a stale and longer file"); }},
    };
    for (const auto& [name, place] : cases) {
        WriteFile(folder / "other", "other");
        // This needs the temporary name free again, so each replacement must have used up the last
        // one.
        place();
        EXPECT_NO_THROW(ReplaceFile(folder / "file", name)) << name;
        EXPECT_EQ(ReadFile(folder / "file"), name) << name;
        // symlink_status does not follow links, so a link moved into place would show as one.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "file"))) << name;
        EXPECT_EQ(ReadFile(folder / "other"), "other") << name << ": nothing is written through it";
    }
}

TEST(Files, AWritePastTheFileSizeLimitFailsAsAFullDiskDoesAndTheProcessGoesOn) {
    const test::TempFolder folder;
    // The limit holds for a whole process, so a child takes it and the test runner keeps its own.
    const pid_t child = fork();
    if (child == 0) {
        const rlimit twoBlocks{2048, 2048};  // as `ulimit -f 2` sets it
        // Passing the limit also raises SIGXFSZ, whose default action ends the process before any
        // exception is thrown.
        setrlimit(RLIMIT_FSIZE, &twoBlocks);
        try {
            WriteFile(folder / "large", std::string(4096, 'x'));
        } catch (const std::system_error& failure) {
            // _exit runs no destructors, so the folder is left to the parent. 0 means the right
            // error, 2 another, 3 none.
            _exit(failure.code() == std::errc::file_too_large ? 0 : 2);
        }
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Files, AFolderHasOneHolderAtATime) {
    const test::TempFolder folder;
    std::optional<FolderLock> first = FolderLock::TryLock(folder.Path());
    ASSERT_TRUE(first);
    // Both tries come from one process, so a lock owned by the process as a whole would not do.
    EXPECT_FALSE(FolderLock::TryLock(folder.Path()));
    first.reset();
    EXPECT_TRUE(FolderLock::TryLock(folder.Path()));
    EXPECT_THROW(FolderLock::TryLock(folder / "absent"), std::system_error);
}

TEST(Files, ABoundedReadTakesOnlyARegularFileWithinItsLimitAndNeverWaits) {
    const test::TempFolder folder;
    WriteFile(folder / "small", "1234");
    WriteFile(folder / "large", "12345");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    // The limit is inclusive: four bytes pass at 4, five do not.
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
