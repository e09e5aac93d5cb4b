#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <string>

namespace kalivo::testing {

// Who a child process runs as. A plain user is bound by permissions, which
// root passes: when the tests run as root (as in CI), the child becomes the
// user nobody; otherwise it stays this user, whom they bind already.
enum class RunAs { ThisUser, PlainUser };

// How a child process ended, told for a failed expectation.
struct ChildEnd {
    bool exited = false;
    int code = -1;    // the exit code, when it exited
    int signal = 0;   // the signal that ended it, when one did
    std::string why;  // what went wrong before the step ran, if anything

    // The step ran, returned true and raised no test failure in the child.
    bool passed() const { return exited && code == 0; }
    std::string describe() const;
};

// Runs the step in a forked child process and waits for it to end. The child
// ends with 0 when the step returns true and no expectation failed in it
// (the failures themselves are printed by the child as they happen). An alarm
// ends a child that runs longer than the limit.
ChildEnd RunInChild(const std::function<bool()>& step, RunAs who = RunAs::ThisUser,
                    std::chrono::seconds limit = std::chrono::seconds(30));

// Makes the file or folder the plain user's, so that a child run as that user
// reaches it (a temporary folder is open to its owner only). Does nothing
// unless this process runs as root.
bool GiveToPlainUser(const QString& path);

}  // namespace kalivo::testing
