/*
 * Drives modal dialogs from a zero-interval timer, which fires inside the nested event loop that a
 * dialog runs while the test's own code is blocked. Each turn either passes the active dialog to
 * the act or, once stopped, closes it. Steps are an act too, one that uses up a queue. Failures
 * are noticed by comparing the test's failure count with the one taken at construction.
 */
#include "support/DialogUser.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

namespace kalivo::testing {

namespace {

// The checks of the running test that have failed so far.
int failedChecks() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test) return 0;
    const ::testing::TestResult* result = test->result();
    int failed = 0;
    for (int part = 0; part < result->total_part_count(); ++part)
        if (result->GetTestPartResult(part).failed()) ++failed;
    return failed;
}

void closeDialog(QWidget& dialog) {
    if (auto* box = qobject_cast<QDialog*>(&dialog))
        box->reject();
    else
        dialog.close();
}

}  // namespace

// The timer turns with every pass of whichever event loop runs, a dialog's
// own included.
DialogUser::DialogUser() : deadline_(20000), failedAtStart_(failedChecks()) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { turn(); });
    timer_.start();
}

// The timer already runs here, but it fires only from an event loop, so act_ is set before the
// first turn.
DialogUser::DialogUser(std::deque<Act> steps) : DialogUser() {
    steps_ = std::move(steps);
    act_ = [this](QWidget& dialog) { step(dialog); };
}

DialogUser::DialogUser(EveryTurn, Act act) : DialogUser() {
    act_ = std::move(act);
}

DialogUser::~DialogUser() {
    timer_.stop();
}

bool DialogUser::failedSinceStart() const {
    return failedChecks() > failedAtStart_;
}

void DialogUser::turn() {
    QWidget* dialog = QApplication::activeModalWidget();
    // An event loop that the test's own act runs turns the timer too.
    if (!dialog || acting_) return;
    if (!stopped_ && deadline_.hasExpired()) {
        stopped_ = true;
        ADD_FAILURE() << "a dialog is still open after 20 s: " << dialog->windowTitle().toStdString();
    }
    if (!stopped_ && !failedSinceStart()) {
        // The act may close and delete the dialog; the guarded pointer then turns null, and the
        // dialog is not touched again below.
        const QPointer<QWidget> open(dialog);
        acting_ = true;
        act_(*dialog);
        acting_ = false;
        if (!failedSinceStart()) return;
        stopped_ = true;
        if (!open) return;
    }
    // Stopping is final: later turns skip the act and close one active dialog each, so nested
    // dialogs go from the innermost outwards.
    stopped_ = true;
    closeDialog(*dialog);
}

void DialogUser::step(QWidget& dialog) {
    // The timer keeps firing while a handled dialog stays open, and without this check it would
    // use up the next step. As a QPointer, handled_ clears when its dialog is destroyed, so a new
    // dialog at the same address still counts as new.
    if (&dialog == handled_) return;
    if (steps_.empty()) {
        ADD_FAILURE() << "a dialog opened that no step expects: " << dialog.windowTitle().toStdString()
                      << " (" << dialog.metaObject()->className() << ")";
        return;
    }
    handled_ = &dialog;
    // Taken off the queue before it runs, so done() is already true while the last step works.
    const Act next = std::move(steps_.front());
    steps_.pop_front();
    next(dialog);
}

void clickWhileDialogsRun(QAbstractButton* button, const DialogUser::Act& act) {
    const DialogUser user(DialogUser::EveryTurn{}, act);
    button->click();
}

}  // namespace kalivo::testing
