#include "control/SaveStore.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Files.h"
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
        return ReadGameState(ReadFile(WithSuffix(store.Path(), suffix))).cash;
    }

    test::TempFolder folder;
    SaveStore store{folder / "save.json"};
};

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
    for (const bool recovered : {true, false}) {
        store.Write(Game(1));
        store.Write(Game(2));
        WriteFile(store.Path(), "{\"version\": 1, \"da");

        const auto loaded = store.Load();
        ASSERT_TRUE(loaded && loaded->recoveredBackup);
        EXPECT_EQ(loaded->state.cash, 1);

        store.Write(Game(3), recovered);
        EXPECT_EQ(CashIn(""), 3);
        EXPECT_EQ(CashIn(".bak"), 1);
        EXPECT_EQ(ReadFile(WithSuffix(store.Path(), ".rejected")), "{\"version\": 1, \"da");
    }
}

TEST_F(SaveStoreTest, BothFailuresAreLogged) {
    WriteFile(store.Path(), "{}");
    WriteFile(store.BackupPath(), "{}");
    test::LogCapture log;
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(log.warnings,
              (std::vector<std::string>{"Save tidak bisa dimuat: Save tidak sesuai versi atau isinya tidak lengkap.",
                                        "Backup tidak dapat dimuat: Backup tidak valid."}));
}

/// Runs `work` in a child process and kills that as it enters or leaves its nth system call. False if it got through.
bool KilledAtSystemCall(int nth, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    for (int call = 0; call < nth; ++call) {
        if (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) throw std::runtime_error("Cannot trace the child");
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) return false;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return true;
}

TEST_F(SaveStoreTest, AProcessKilledAtAnyStepLosesNoMoreThanThatSave) {
    const GameState next = Game(3);
    std::set<std::int64_t> survivors;
    for (int nth = 0;; ++nth) {
        store.Write(Game(1));
        store.Write(Game(2));
        if (!KilledAtSystemCall(nth, [&] { store.Write(next); })) break;
        const auto loaded = store.Load();
        ASSERT_TRUE(loaded) << "killed at " << nth;
        survivors.insert(loaded->state.cash);
    }
    EXPECT_EQ(survivors, (std::set<std::int64_t>{2, 3}));
}

}  // namespace
}  // namespace lumora
