/*
 * Puts one save folder through damage, kills, failing disk calls and things that are not files,
 * and tells by the cash in each file which game ended up where. Most tests write cash 1 and then
 * cash 2, which leaves 2 in the file and 1 in the backup, then disturb the folder and load or
 * write again. That second step often goes through a fresh SaveStore on the same path, so the
 * outcome rests on what is on the disk. The kill tests do the store's work in a forked child,
 * whose changes to the folder the parent then inspects.
 */
#include "control/SaveStore.h"

#include <cerrno>
#include <csignal>

#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Files.h"
#include "rules/SaveCheck.h"
#include "support/DiskFaults.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/rules/Kitchens.h"

namespace lumora {
namespace {

class SaveStoreTest : public testing::Test {
protected:
    /// Games that are told apart by their cash.
    static GameState Game(int cash) {
        GameState state = NewGame();
        state.cash = cash;
        return state;
    }
    std::int64_t CashIn(const char* suffix) const {
        // Goes to the file directly and not through Load, so that looking at a file cannot set off
        // a recovery that changes the folder.
        return ReadGameState(ReadFile(WithSuffix(store.Path(), suffix))).cash;
    }
    /// Every file of the save by its suffix, with its bytes, read past any failing disk.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::ostringstream bytes;
            // An empty file inserts nothing and sets the failbit of `bytes`, which is harmless
            // because each entry has a stream of its own.
            bytes << std::ifstream(entry.path()).rdbuf();
            // Cuts off the nine characters of "save.json", so "save.json.bak" is kept under
            // ".bak". A shorter name in the folder would make substr throw.
            files[entry.path().filename().string().substr(std::string_view("save.json").size())] = bytes.str();
        }
        return files;
    }

    // Declared before the store, whose path is built from it, and therefore also destroyed after
    // it.
    test::TempFolder folder;
    SaveStore store{folder / "save.json"};
};

// The backup is checked as well as the file: a write that moved 2 into the backup before it judged
// the new state would lose 1 even though it threw.
TEST_F(SaveStoreTest, AStateThatWouldNotLoadIsRefusedAndTouchesNeitherFile) {
    store.Write(Game(1));
    store.Write(Game(2));
    GameState broken = Game(3);
    broken.playerX = NAN;
    EXPECT_ANY_THROW(store.Write(broken));
    EXPECT_ANY_THROW(store.Write(Game(-3)));
    EXPECT_EQ(CashIn(""), 2);
    EXPECT_EQ(CashIn(".bak"), 1);
}

TEST_F(SaveStoreTest, ADamagedFileIsSetAsideAndNeverBecomesTheBackup) {
    // The second argument of Write is tried both ways, and the damaged file must stay out of the
    // backup in either case. The second round starts from a file of 3 and a backup of 1; its first
    // two writes bring that back to 2 and 1.
    for (const bool recovered : {true, false}) {
        store.Write(Game(1));
        store.Write(Game(2));
        WriteFile(store.Path(), "{\"version\": 1, \"da");

        const auto loaded = store.Load().game;
        ASSERT_TRUE(loaded && loaded->recoveredBackup);
        EXPECT_EQ(loaded->state.cash, 1);

        store.Write(Game(3), recovered);
        EXPECT_EQ(CashIn(""), 3);
        EXPECT_EQ(CashIn(".bak"), 1);
        EXPECT_EQ(ReadFile(WithSuffix(store.Path(), ".rejected")), "{\"version\": 1, \"da");
    }
}

TEST_F(SaveStoreTest, BothFailuresAreLogged) {
    // An empty object is well-formed JSON, so both files are refused for what they lack and not
    // for their syntax. The warnings come in the order of the attempts, the file before the
    // backup.
    WriteFile(store.Path(), "{}");
    WriteFile(store.BackupPath(), "{}");
    test::LogCapture log;
    EXPECT_FALSE(store.Load().game);
    EXPECT_EQ(log.warnings,
              (std::vector<std::string>{"Save tidak bisa dimuat: Save tidak sesuai versi atau isinya tidak lengkap.",
                                        "Backup tidak dapat dimuat: Backup tidak valid."}));
}

/// Runs `work` in a child process and kills that as it enters or leaves its nth system call. False if it got through.
bool KilledAtSystemCall(int nth, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        // Makes the parent the tracer; the stop that follows holds the child until the parent has
        // it in hand, so no call of `work` slips by uncounted.
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        work();
        // Leaves without running destructors or exit handlers, so the child neither removes the
        // folder it shares with the parent nor goes on with the remaining tests.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    // Each turn lets the child run to the next entry into or exit from a system call, so a call is
    // cut off both before and after it takes effect. With nth 0 the child dies before `work`
    // begins. The null last argument passes no signal on, so the SIGSTOP does not stop the child
    // again.
    for (int call = 0; call < nth; ++call) {
        if (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) throw std::runtime_error("Cannot trace the child");
        waitpid(child, &status, 0);
        // The child has ended and this wait has already reaped it, so there is nothing left to
        // kill.
        if (WIFEXITED(status)) return false;
    }
    kill(child, SIGKILL);
    // Reaps the child, and makes sure that it is gone before the caller looks at the folder.
    waitpid(child, &status, 0);
    return true;
}

TEST_F(SaveStoreTest, AProcessKilledAtAnyStepLeavesASoundFileAndNoRestore) {
    const GameState next = Game(3);
    std::set<std::int64_t> survivors;
    // Has no upper bound: nth grows until the child finishes its write before the kill is due.
    // Each round first puts the folder back to 2 and 1.
    for (int nth = 0;; ++nth) {
        store.Write(Game(1));
        store.Write(Game(2));
        if (!KilledAtSystemCall(nth, [&] { SaveStore(store.Path()).Write(next); })) break;
        // Reads the file before Load does, since a load that repaired the folder would hide a file
        // left broken by the kill.
        EXPECT_TRUE(ValidSave(ReadGameState(ReadFile(store.Path())))) << "killed at " << nth;
        const auto loaded = SaveStore(store.Path()).Load().game;
        ASSERT_TRUE(loaded) << "killed at " << nth;
        EXPECT_FALSE(loaded->recoveredBackup) << "killed at " << nth;
        survivors.insert(loaded->state.cash);
    }
    // Both games must turn up. With 2 alone or 3 alone, the kills would have missed one side of
    // the moment at which the new save begins to count.
    EXPECT_EQ(survivors, (std::set<std::int64_t>{2, 3}));
}

TEST_F(SaveStoreTest, AWholeTemporaryFileIsTheNewestSaveAndTakesTheFilesPlace) {
    struct Case {
        const char* name;
        std::function<void()> file;  // what becomes of the file of the save before
        bool wholeTemporary;
        std::int64_t cash;
        std::int64_t backup;  // after loading
        bool recovered;
        std::size_t warnings;  // only for a file that is amiss
    };
    const std::string whole = WriteGameState(Game(3), JsonStyle::Indented);
    const auto missing = [&] { std::filesystem::remove(store.Path()); };
    const auto damaged = [&] { WriteFile(store.Path(), "{\"version\": 1, \"da"); };
    const auto sound = [] {};
    for (const Case& test : {
             // The file holds 2 and the temporary file 3: loading gives 3, and the 2 moves on to
             // the backup. In the next two rows no sound file is there to move, so the backup
             // keeps 1.
             Case{"beside the file", sound, true, 3, 2, false, 0},
             // What a first save leaves when it is cut off before its last step.
             Case{"without the file", missing, true, 3, 1, false, 0},
             Case{"beside a damaged file", damaged, true, 3, 1, false, 1},
             Case{"cut off, beside the file", sound, false, 2, 1, false, 0},
             Case{"cut off, without the file", missing, false, 1, 1, true, 1},
         }) {
        store.Write(Game(1));
        store.Write(Game(2));
        test.file();
        WriteFile(store.TemporaryPath(), test.wholeTemporary ? whole : whole.substr(0, 100));
        // Holds even in the last row, where the file is gone and the temporary one is cut off,
        // because the backup alone is a save to continue.
        EXPECT_TRUE(SaveStore(store.Path()).Exists()) << test.name;

        test::LogCapture log;
        const auto loaded = SaveStore(store.Path()).Load().game;
        ASSERT_TRUE(loaded) << test.name;
        EXPECT_EQ(log.warnings.size(), test.warnings) << test.name;
        EXPECT_EQ(loaded->state.cash, test.cash) << test.name;
        EXPECT_EQ(loaded->recoveredBackup, test.recovered) << test.name;
        EXPECT_EQ(CashIn(".bak"), test.backup) << test.name;
        if (test.wholeTemporary) {
            EXPECT_EQ(CashIn(""), 3) << test.name;
            EXPECT_FALSE(std::filesystem::exists(store.TemporaryPath())) << test.name;
        }
        // Leaves only the file and the backup for the next row. Removing a path that does not
        // exist is no error.
        std::filesystem::remove(store.TemporaryPath());
        std::filesystem::remove(store.RejectedPath());
    }

    // A whole temporary file alone is a save to continue; a cut-off one is not.
    for (const auto& file : {store.Path(), store.BackupPath()}) std::filesystem::remove(file);
    WriteFile(store.TemporaryPath(), whole.substr(0, 100));
    EXPECT_FALSE(store.Exists());
    WriteFile(store.TemporaryPath(), whole);
    EXPECT_TRUE(store.Exists());
}

// Here the kill falls into the load that puts a whole temporary file in its place. Since 3 is
// complete before the child starts, a later load must answer 3 whatever the step, never 2 as after
// a write cut short.
TEST_F(SaveStoreTest, AProcessKilledWhileItFinishesACutOffSaveLosesNothing) {
    const std::string whole = WriteGameState(Game(3), JsonStyle::Indented);
    for (int nth = 0;; ++nth) {
        store.Write(Game(1));
        store.Write(Game(2));
        WriteFile(store.TemporaryPath(), whole);
        if (!KilledAtSystemCall(nth, [&] { SaveStore(store.Path()).Load(); })) break;
        const auto loaded = SaveStore(store.Path()).Load().game;
        ASSERT_TRUE(loaded) << "killed at " << nth;
        EXPECT_EQ(loaded->state.cash, 3) << "killed at " << nth;
        EXPECT_FALSE(loaded->recoveredBackup) << "killed at " << nth;
        std::filesystem::remove(store.TemporaryPath());
    }
}

TEST_F(SaveStoreTest, AFullDiskOrAnUnreadableFolderLosesNeitherTheFileNorTheNewSave) {
    store.Write(Game(1));
    store.Write(Game(2));
    {
        // Where the file system has no second names, the backup is a copy, which a full disk stops halfway.
        test::DiskFaults disk;
        // The refused link sends the store to copying, and only then is the write to the backup
        // reached that finds the disk full.
        disk.Fail("save.json.bak", "link", EPERM).Fail("save.json.bak", "write", ENOSPC, 1);
        EXPECT_THROW(SaveStore(store.Path()).Write(Game(3)), std::system_error);
        EXPECT_EQ(CashIn(""), 2);
    }
    // The faults ended with their scope. The write threw and the file still held 2, yet 3 had been
    // written whole, so this load finishes the job and moves 2 into the backup.
    const auto loaded = SaveStore(store.Path()).Load().game;
    ASSERT_TRUE(loaded && !loaded->recoveredBackup);
    EXPECT_EQ(loaded->state.cash, 3);
    EXPECT_EQ(CashIn(".bak"), 2);

    // A folder that can be written but not read cannot be flushed; the save has still landed.
    test::DiskFaults disk;
    disk.Fail(folder.Path().filename().string(), "open", EACCES);
    EXPECT_NO_THROW(SaveStore(store.Path()).Write(Game(4)));
    EXPECT_EQ(CashIn(""), 4);
    EXPECT_EQ(CashIn(".bak"), 3);
}

TEST_F(SaveStoreTest, ATemporaryFileThatTheDiskRefusesStopsTheLoadAndChangesNothing) {
    store.Write(Game(1));
    store.Write(Game(2));
    WriteFile(store.TemporaryPath(), WriteGameState(Game(3), JsonStyle::Indented));
    std::filesystem::remove(store.Path());
    const auto before = Files();
    test::DiskFaults disk;
    // The backup holds a readable 1, but the temporary file may be the newest save. Falling back
    // to 1 would pass over it, so the load has to report the folder as unreadable instead.
    disk.Fail("save.json.tmp", "read", EIO);
    const LoadOutcome outcome = SaveStore(store.Path()).Load();
    EXPECT_FALSE(outcome.game);
    EXPECT_TRUE(outcome.unreadable);
    EXPECT_EQ(Files(), before);
}

TEST_F(SaveStoreTest, AReadThatTheDiskRefusesIsTriedAgainAndNeverTakenForADamagedFile) {
    struct Case {
        const char* call;
        int error;
        int times;
        bool loads;
    };
    // The first two rows refuse once and twice and then give way, which the store must outlast;
    // the last two refuse for as long as the fault stands.
    for (const Case& test :
         {Case{"open", EIO, 1, true}, Case{"read", EACCES, 2, true},
          Case{"open", EACCES, test::DiskFaults::Always, false}, Case{"read", EIO, test::DiskFaults::Always, false}}) {
        const std::string label = std::string(test.call) + " " + std::to_string(test.times);
        store.Write(Game(1));
        store.Write(Game(2));
        const auto before = Files();
        {
            test::DiskFaults disk;
            disk.Fail("save.json", test.call, test.error, test.times);
            test::LogCapture log;
            SaveStore fresh(store.Path());
            const LoadOutcome outcome = fresh.Load();
            EXPECT_EQ(Files(), before) << label;
            if (test.loads) {
                ASSERT_TRUE(outcome.game) << label;
                EXPECT_EQ(outcome.game->state.cash, 2) << label;
                EXPECT_FALSE(outcome.game->recoveredBackup) << label;
                EXPECT_TRUE(log.warnings.empty()) << label;
            } else {
                EXPECT_FALSE(outcome.game) << label;
                EXPECT_TRUE(outcome.unreadable) << label;
                // A single warning shows that the backup was not reported on either: a file that
                // cannot be read just now is no reason to go on from the older game.
                ASSERT_EQ(log.warnings.size(), 1u) << label;
                EXPECT_THAT(log.warnings[0], testing::StartsWith("Save tidak bisa dimuat: cannot ")) << label;
            }

            // Saving reads the file too, to keep it as the backup.
            if (test.loads) {
                SaveStore(store.Path()).Write(Game(3));
                EXPECT_EQ(CashIn(".bak"), 2) << label;
            } else {
                // Without reading the old file the store cannot keep it as the backup, so it has
                // to give up before it changes anything.
                EXPECT_THROW(SaveStore(store.Path()).Write(Game(3)), std::system_error) << label;
                EXPECT_EQ(Files(), before) << label;
            }
        }
        std::filesystem::remove(store.Path());
    }
}

TEST_F(SaveStoreTest, OnlyARegularFileOfASaveSizeIsReadAsASave) {
    std::string oversized = WriteGameState(Game(3), JsonStyle::Indented);
    // Spaces after the JSON leave it valid, as the next line proves, so size is the only ground
    // for refusal. With the limit of 8388608 that the warning prints, the file has 8388609 bytes.
    oversized.resize(SaveStore::SizeLimit + 1, ' ');
    ASSERT_TRUE(ValidSave(ReadGameState(oversized)));
    const std::string notAFile = "Save tidak bisa dimuat: " + store.Path().string() + " is not a regular file";
    // Opening a FIFO to read normally waits for a writer, so a store that did so would hang here
    // rather than fail.
    const std::vector<std::tuple<const char*, std::function<void()>, std::string>> cases = {
        {"FIFO", [&] { ASSERT_EQ(mkfifo(store.Path().c_str(), 0600), 0); }, notAFile},
        {"folder", [&] { std::filesystem::create_directory(store.Path()); }, notAFile},
        {"oversized", [&] { WriteFile(store.Path(), oversized); },
         "Save tidak bisa dimuat: " + store.Path().string() + " is larger than 8388608"},
    };
    for (const auto& [name, place, warning] : cases) {
        store.Write(Game(1));
        store.Write(Game(1));
        // The path must be free, because mkfifo and create_directory do not replace a file.
        std::filesystem::remove(store.Path());
        place();
        test::LogCapture log;
        SaveStore fresh(store.Path());
        const auto loaded = fresh.Load().game;
        ASSERT_TRUE(loaded && loaded->recoveredBackup) << name;
        EXPECT_EQ(log.warnings.front(), warning) << name;

        fresh.Write(Game(4), true);
        EXPECT_EQ(CashIn(""), 4) << name;
        EXPECT_EQ(CashIn(".bak"), 1) << name;
        EXPECT_TRUE(std::filesystem::exists(store.RejectedPath())) << name;
        std::filesystem::remove_all(store.RejectedPath());
    }
}

TEST_F(SaveStoreTest, WhatStandsBesideTheSaveAndIsNotAFileNeverStopsSaving) {
    struct Case {
        const char* name;
        std::function<void()> place;
        std::int64_t backup;  // after the next save
    };
    const auto folderAt = [](const std::filesystem::path& path) {
        // Holds the path by value, since the function is called after the parameter is gone. The
        // folder gets a child so that a plain remove or a rename over it fails.
        return [path] {
            std::filesystem::remove(path);
            std::filesystem::create_directories(path / "inside");
        };
    };
    for (const Case& test : {
             Case{"FIFO at the temporary file", [&] { ASSERT_EQ(mkfifo(store.TemporaryPath().c_str(), 0600), 0); }, 2},
             Case{"folder at the temporary file", folderAt(store.TemporaryPath()), 2},
             Case{"folder at the backup", folderAt(store.BackupPath()), 2},
             Case{"folder where a damaged file is set aside",
                  [&] {
                      folderAt(store.RejectedPath())();
                      WriteFile(store.Path(), "{\"version\": 1, \"da");
                  },
                  1},
         }) {
        store.Write(Game(1));
        store.Write(Game(2));
        test.place();
        SaveStore fresh(store.Path());
        EXPECT_NO_THROW(fresh.Write(Game(3))) << test.name;
        EXPECT_EQ(CashIn(""), 3) << test.name;
        EXPECT_EQ(CashIn(".bak"), test.backup) << test.name;
        // Saves once more, in case the first save got by but left something behind that trips the
        // next one.
        EXPECT_NO_THROW(fresh.Write(Game(4))) << test.name << ", and again";
        std::filesystem::remove_all(store.RejectedPath());
    }
}

TEST_F(SaveStoreTest, ALinkAtTheTemporaryFileIsNoSaveAndNeverTakesTheSavesPlace) {
    for (const char* target : {"", ".bak"}) {
        store.Write(Game(1));
        store.Write(Game(2));
        // Fails if the path is taken, so the second round also needs the link of the first to be
        // gone by now. With ".bak" as the target, following the link would find a whole game of
        // cash 1, where the load must answer 2.
        std::filesystem::create_symlink(WithSuffix(store.Path(), target), store.TemporaryPath());

        SaveStore fresh(store.Path());
        const auto loaded = fresh.Load().game;
        ASSERT_TRUE(loaded) << target;
        EXPECT_EQ(loaded->state.cash, 2) << target;
        EXPECT_FALSE(loaded->recoveredBackup) << target;
        // Looks at the path itself without following a link, which reading the cash alone would
        // not reveal.
        EXPECT_FALSE(std::filesystem::is_symlink(store.Path())) << target;

        fresh.Write(Game(3));
        EXPECT_FALSE(std::filesystem::is_symlink(store.Path())) << target;
        EXPECT_EQ(CashIn(""), 3) << target;
        EXPECT_EQ(CashIn(".bak"), 2) << target;
    }
}

}  // namespace
}  // namespace lumora
