#pragma once

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class QAbstractButton;

namespace kalivo::testing {

// Plays the user's part in real modal dialogs for as long as it lives: on
// the turns of a modal dialog's event loop it hands the dialog that is active
// to the test. From the first check that fails while it lives, and once 20 s
// have passed (a failure of its own), it closes every dialog still open
// instead, so that a fault fails its test rather than leaving a dialog
// waiting for a user for good.
class DialogUser {
public:
    using Act = std::function<void(QWidget& dialog)>;

    // Each step handles the next modal dialog that opens, once, on the first
    // turn of its event loop; a dialog that opens when no step is left is a
    // failure.
    explicit DialogUser(std::deque<Act> steps);
    // Act handles whichever modal dialog is active, on every turn of its event
    // loop, for as long as it stays open.
    struct EveryTurn {};
    DialogUser(EveryTurn, Act act);
    ~DialogUser();
    DialogUser(const DialogUser&) = delete;
    DialogUser& operator=(const DialogUser&) = delete;

    // Every step has had its dialog.
    bool done() const { return steps_.empty(); }

private:
    DialogUser();
    void turn();
    void step(QWidget& dialog);
    bool failedSinceStart() const;

    std::deque<Act> steps_;
    Act act_;
    QPointer<QWidget> handled_;
    QTimer timer_;
    QDeadlineTimer deadline_;
    int failedAtStart_;
    bool acting_ = false;
    bool stopped_ = false;
};

// Clicks the button while a DialogUser hands each dialog that its click opens
// to act on every turn of the dialog's event loop.
void clickWhileDialogsRun(QAbstractButton* button, const DialogUser::Act& act);

}  // namespace kalivo::testing
