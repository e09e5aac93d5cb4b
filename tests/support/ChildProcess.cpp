/*
 * Forks the test process to run a step apart from it, and turns the way the child ended into a
 * result that can be printed. The child reports only through its exit code or the signal that
 * killed it, so exit codes of its own stand for a step that was never reached. Both the child's
 * change of user and the handing over of paths look up the same account, so a path given away
 * belongs to the user the child becomes.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalivo::testing {

namespace {

struct PlainUser {
    uid_t uid = 0;
    gid_t gid = 0;
    bool found = false;
};

PlainUser Nobody() {
    const passwd* entry = ::getpwnam("nobody");
    if (!entry) return {};
    return {entry->pw_uid, entry->pw_gid, true};
}

// Counts failed parts of the running test, 0 outside a test. The fork copies the parent's results,
// so only a comparison of two counts shows what the child added.
int FailuresSoFar() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test) return 0;
    int failed = 0;
    for (int i = 0; i < test->result()->total_part_count(); ++i)
        if (test->result()->GetTestPartResult(i).failed()) ++failed;
    return failed;
}

// Exit codes of a child whose step never ran.
constexpr int NoPlainUser = 120;
constexpr int StillRoot = 121;

}  // namespace

// The reason in why comes first, as the other fields keep their defaults then. A step that returns
// false ends with code 1 and reads "the child's step failed (exit code 1)".
std::string ChildEnd::describe() const {
    if (!why.empty()) return why;
    if (!exited)
        return "the child was ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    switch (code) {
        case 0:
            return "the child passed";
        case NoPlainUser:
            return "the child found no user nobody to run as";
        case StillRoot:
            return "the child could not give up root's rights";
        default:
            return "the child's step failed (exit code " + std::to_string(code) + ")";
    }
}

ChildEnd RunInChild(const std::function<bool()>& step, RunAs who, std::chrono::seconds limit) {
    const bool drop = who == RunAs::PlainUser && ::geteuid() == 0;
    const PlainUser nobody = drop ? Nobody() : PlainUser{};
    // What is still buffered would otherwise be written by both processes.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return {false, -1, 0, std::string("fork failed: ") + std::strerror(errno)};
    if (pid == 0) {
        ::alarm(static_cast<unsigned>(limit.count()));
        if (drop) {
            if (!nobody.found) ::_exit(NoPlainUser);
            // The order matters: once the user id is given up, the process may no longer change
            // its groups. Setting the real, effective and saved ids together leaves no way back to
            // root.
            if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody.gid, nobody.gid, nobody.gid) != 0 ||
                ::setresuid(nobody.uid, nobody.uid, nobody.uid) != 0 || ::geteuid() == 0)
                ::_exit(StillRoot);
        }
        // The failures of the test so far are the parent's.
        const int before = FailuresSoFar();
        const bool passed = step() && FailuresSoFar() == before;
        // _exit flushes no stdio buffers, so the printed failures would be lost without this. It
        // also skips the exit handlers and static destructors copied from the parent.
        std::fflush(nullptr);
        ::_exit(passed ? 0 : 1);
    }
    int status = 0;
    // A signal that interrupts the wait is no failure; the wait starts again.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return {false, -1, 0, std::string("waitpid failed: ") + std::strerror(errno)};
    ChildEnd end;
    // A child killed by its alarm has not exited: code stays -1 and signal holds SIGALRM.
    end.exited = WIFEXITED(status);
    if (end.exited) end.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

bool GiveToPlainUser(const QString& path) {
    if (::geteuid() != 0) return true;
    const PlainUser nobody = Nobody();
    return nobody.found && ::chown(QFile::encodeName(path).constData(), nobody.uid, nobody.gid) == 0;
}

}  // namespace kalivo::testing
