/*
 * Drives the program's windows with simulated keys and checks what Return, Enter, Tab and Escape
 * do in them. Most tests walk a table: a row names a window, the loop shows it, gives one control
 * the focus, presses the key and compares the windows and texts that result. Prompts the program
 * will raise are queued on the scripted desktop before the key, and the loops that queue them
 * confirm afterwards that they came. The rows of a test share one program, so a window left open
 * by one row is still there for the next. The tests of a held key send presses and releases
 * separately.
 */
#include "support/Flow.h"

#include "generators/DayEventWindows.h"
#include "generators/frmDay.h"
#include "generators/frmFisYr.h"
#include "generators/frmQtr.h"
#include "generators/frmYr.h"
#include "month/frmMonth.h"
#include "month_editors/frmAddEvent.h"
#include "month_editors/frmAddMulti.h"
#include "month_editors/frmColor.h"
#include "month_editors/frmFooter.h"
#include "month_editors/frmGrView.h"
#include "month_editors/frmRecur.h"
#include "month_editors/frmResize.h"
#include "platform/Controls.h"
#include "shell/frmAbout.h"
#include "shell/frmData.h"
#include "shell/frmHelp.h"
#include "shell/frmKalivo.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <string>

namespace kalivo::testing {
namespace {

// The tests reach windows through the fixture's program and announce the prompts they expect
// through its desktop; this class adds just the key press.
class Keys : public FlowTest {
protected:
    // Gives the focus to a control of a window on the screen and presses a key on it.
    void press(Form& window, const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = control(window, name);
        // A fatal assertion leaves only this helper. The calling test goes on with the failure
        // recorded, so its later checks may fail as a consequence.
        ASSERT_NE(target, nullptr);
        // Qt gives the keyboard focus to widgets of the active window only, so the window has to
        // be made active before setFocus can take effect.
        QApplication::setActiveWindow(&window);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, key, modifiers);
    }
};

// Key events as the keyboard sends them to the control that has the focus,
// through the application's delivery: a press, a press the keyboard repeats
// while the key stays down, and the release.
void keyDown(QWidget* widget, Qt::Key key, bool repeated) {
    // QTest::keyClick sends a press and a release together and cannot mark a press as repeated, so
    // the event is simulated with its own repeat flag. Return carries "\r" as its text, because a
    // text box looks at the text of a key event too.
    QTest::simulateEvent(widget, true, key, Qt::NoModifier,
                         key == Qt::Key_Return ? QStringLiteral("\r") : QString(), repeated);
}
void keyUp(QWidget* widget, Qt::Key key) {
    QTest::simulateEvent(widget, false, key, Qt::NoModifier,
                         key == Qt::Key_Return ? QStringLiteral("\r") : QString(), false);
}

// The control with the focus once the events waiting have been delivered.
QWidget* focusedControl() {
    // A window that has just opened may receive its activation and focus through queued events;
    // reading the focus without delivering them could still give the old control.
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

// Return, and Enter on the keypad, click the button that has the focus, in
// every kind of window, as Space does.
TEST_F(Keys, ReturnOrEnterOnAFocusedButtonClicksIt) {
    // The members are used in this order: window fetches the form, prompts queues the messages the
    // click will raise, the key is pressed on button, and clicked reads the outcome from which
    // windows are visible or loaded.
    struct Case {
        const char* what;
        std::function<Form&(Program&)> window;
        const char* button;
        Qt::Key key;
        std::function<void(ScriptedDesktop&)> prompts;
        std::function<bool(Program&)> clicked;
    };
    // Rows without a message still need something to call, since calling an empty std::function
    // throws.
    const auto noPrompt = [](ScriptedDesktop&) {};
    const Case cases[] = {
        {"main menu, Month", [](Program& p) -> Form& { return p.form<frmKalivo>(); }, "cmdMonth",
         Qt::Key_Return, noPrompt,
         [](Program& p) { return p.isVisible<frmMonth>() && !p.isVisible<frmKalivo>(); }},
        {"month window, Add Color", [](Program& p) -> Form& { return p.form<frmMonth>(); }, "cmdColor",
         Qt::Key_Enter, noPrompt,
         [](Program& p) { return p.isVisible<frmColor>() && !p.isVisible<frmMonth>(); }},
        {"colour window, Exit", [](Program& p) -> Form& { return p.form<frmColor>(); }, "cmdExit",
         Qt::Key_Return, noPrompt,
         [](Program& p) { return p.isVisible<frmMonth>() && !p.isVisible<frmColor>(); }},
        {"day events, Add Multiple Events", [](Program& p) -> Form& { return p.form<frmAddEvent>(); },
         "cmdMulti", Qt::Key_Return,
         [](ScriptedDesktop& d) {
             // The click happens while the key press is being delivered, so the answer to its
             // message has to be queued beforehand.
             d.expectMessage(
                 QStringLiteral("Double-click the desired day to add mulitple events for that day."),
                 MsgIcon::Information);
         },
         [](Program& p) { return p.isVisible<frmAddEvent>(); }},
        {"recurring events, Done", [](Program& p) -> Form& { return p.form<frmRecur>(); }, "cmdCancel",
         Qt::Key_Enter, noPrompt,
         [](Program& p) { return p.isVisible<frmAddEvent>() && !p.isVisible<frmRecur>(); }},
        {"single day, Exit", [](Program& p) -> Form& { return p.form<frmDay>(); }, "cmdExit", Qt::Key_Return,
         noPrompt, [](Program& p) { return !p.isLoaded<frmDay>() && p.isVisible<frmKalivo>(); }},
        {"hourly events, Add These Events", [](Program& p) -> Form& { return p.form<AddDayEvent>(); },
         "AddDaycmd", Qt::Key_Return, noPrompt,
         [](Program& p) { return p.isVisible<frmDay>() && !p.isVisible<AddDayEvent>(); }},
    };
    // Row order matters. The first row requires the main menu to be hidden, which gives its
    // reappearance after the single day's Exit a meaning; that same Exit unloads frmDay, and the
    // hourly row then expects it back on the screen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form& window = c.window(program);
        window.Show();
        c.prompts(desktop);
        // Qt marks keys of the numeric keypad with KeypadModifier, so Enter is sent with it to
        // match a real press.
        const Qt::KeyboardModifiers modifiers = c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        press(window, QString::fromLatin1(c.button), c.key, modifiers);
        desktop.verifyDone();
        EXPECT_TRUE(c.clicked(program));
    }
}

// Return in a text box is no click of any button: the window stays as it was.
TEST_F(Keys, ReturnInATextBoxClicksNoButton) {
    frmMonth& month = program.form<frmMonth>();
    month.Show();
    month.txtTitle->setText(QStringLiteral("Spring"));
    press(month, QStringLiteral("txtTitle"), Qt::Key_Return);
    EXPECT_TRUE(month.isVisible());
    // These are the windows that the month window's cmdColor and cmdMake would open, so neither
    // being loaded shows that those buttons were not clicked.
    EXPECT_FALSE(program.isLoaded<frmColor>());
    EXPECT_FALSE(program.isLoaded<frmData>());
    EXPECT_EQ(month.txtTitle->text(), QStringLiteral("Spring"));
    // In a Qt dialog a default button is clicked by a Return pressed elsewhere in the window, so
    // no button here may be marked as default.
    for (QPushButton* button : month.findChildren<QPushButton*>()) EXPECT_FALSE(button->isDefault());
}

// Tab leaves every multi-line box for the next control and types no tab
// character into it; Shift+Tab comes back.
TEST_F(Keys, TabLeavesEveryMultiLineBox) {
    // The same box name can occur in several windows, so a row is identified by window and box
    // together.
    struct Case {
        std::function<Form&(Program&)> window;
        const char* box;
    };
    const Case cases[] = {
        {[](Program& p) -> Form& { return p.form<frmMonth>(); }, "txtPre"},
        {[](Program& p) -> Form& { return p.form<frmMonth>(); }, "txtPost"},
        {[](Program& p) -> Form& { return p.form<frmDay>(); }, "txtPre"},
        {[](Program& p) -> Form& { return p.form<frmDay>(); }, "txtPost"},
        {[](Program& p) -> Form& { return p.form<frmAddEvent>(); }, "Text1"},
        {[](Program& p) -> Form& { return p.form<frmAddEvent>(); }, "Text31"},
        {[](Program& p) -> Form& { return p.form<AddDayEvent>(); }, "Text12"},
        {[](Program& p) -> Form& { return p.form<AddDayHHEvent>(); }, "Text22"},
        {[](Program& p) -> Form& { return p.form<frmData>(); }, "txtData"},
        {[](Program& p) -> Form& { return p.form<frmHelp>(); }, "txtHelp"},
    };
    for (const Case& c : cases) {
        Form& window = c.window(program);
        // For example "frmMonth.txtPre" and "frmDay.txtPre", if the object names follow the
        // classes, tell apart two rows that the box name alone would not.
        const std::string where = window.objectName().toStdString() + "." + c.box;
        SCOPED_TRACE(where);
        window.Show();
        QWidget* box = control(window, QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        // The boxes are of two unrelated Qt classes that each have their own toPlainText. A row
        // may name only a box of one of these classes, as the second cast is used without a check.
        const auto text = [box] {
            if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->toPlainText();
            return qobject_cast<QTextEdit*>(box)->toPlainText();
        };
        // Taken after Show, so text the window puts in its box while opening is not mistaken for
        // something Tab typed.
        const QString before = text();
        press(window, QString::fromLatin1(c.box), Qt::Key_Tab);
        EXPECT_EQ(text().toStdString(), before.toStdString());
        // The window's own focusWidget is asked, which remembers the focused child even if the
        // window is not the active one.
        EXPECT_NE(window.focusWidget(), box);
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier. It is sent to the control
        // Tab has just reached, so the box must be that control's predecessor in the chain.
        QTest::keyClick(window.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(window.focusWidget(), box);
        // Hidden before the next row, which may show another window or this same one again for its
        // second box.
        window.hide();
    }
}

// Escape in each window, pressed on one of its controls. In the windows that
// act as dialogs it does what their title bar's close box does: the resize
// dialog takes the option chosen as OK does, the several-events window
// cancels, the About box returns to a new main menu, the help window goes back
// to the window that opened it, the colour, day-event, recurring-events and
// picture windows return to the window they came from; the link footer takes
// its own Cancel. In the windows that hold the user's work it does nothing.
TEST_F(Keys, EscapeInEachWindow) {
    // The folder and the picture in it are deleted when this object goes out of scope, so it is
    // declared before the rows that use the path and outlives them all.
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("button-40x30.png"));
    // A real picture with known proportions is needed, because the resize row checks the height
    // that follows from them: 40 wide to 30 high.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture, "PNG"));

    // The windows on the screen, by name.
    const auto shown = [] {
        // Qt promises no order for its top-level widgets. Sorting the names makes two calls with
        // the same windows open give the same string.
        QStringList names;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) names << window->objectName();
        names.sort();
        return names.join(u' ').toStdString();
    };
    // Action and check are kept apart so that the loop can confirm the queued prompts between
    // them.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;
    };
    // A window that holds the user's work: Escape on one of its boxes leaves
    // every window where it was and the box's text as typed.
    const auto nothing = [&](const char* what, std::function<Form&()> window, const char* box) -> Case {
        // The two lambdas below hold separate copies of what they capture. The shared pointer lets
        // the action store the list of windows where the check can read it.
        auto before = std::make_shared<std::string>();
        // Captured by copy, because the row runs long after this call has returned and its
        // parameters are gone.
        return {what,
                [=, this] {
                    Form& form = window();
                    form.Show();
                    // Only single-line boxes get a text. The main menu's row names a button and
                    // the output window's row a multi-line box, so for those the test looks at the
                    // windows alone.
                    auto* line = form.findChild<QLineEdit*>(QString::fromLatin1(box));
                    if (line) line->setText(QStringLiteral("Kept"));
                    *before = shown();
                    // The list of windows is taken after Show and just before the key, so windows
                    // left over from earlier rows appear in both lists and do not disturb the
                    // comparison.
                    press(form, QString::fromLatin1(box), Qt::Key_Escape);
                },
                [=, this] {
                    Form& form = window();
                    EXPECT_TRUE(form.isVisible());
                    EXPECT_EQ(shown(), *before);
                    if (auto* line = form.findChild<QLineEdit*>(QString::fromLatin1(box))) {
                        EXPECT_EQ(line->text(), QStringLiteral("Kept"));
                    }
                    // Clears the screen for the next row, as the checks of the other rows do with
                    // the window they end on.
                    form.hide();
                }};
    };
    const Case cases[] = {
        {"resize dialog: OK with the option chosen",
         [&] {
             frmFooter& footer = program.form<frmFooter>();
             footer.Show();
             // Queued before the click, which asks for a file and receives this path as the
             // answer.
             desktop.expectOpen(picture);
             click(footer, QStringLiteral("cmdBB"));
             // The key has to be pressed while the dialog is open, so it happens inside this
             // callback, which is registered before the click that brings the dialog up.
             desktop.expectModal(QStringLiteral("frmResize"), [&](Form& dialog) {
                 QRadioButton* option = static_cast<frmResize&>(dialog).optSize[5];
                 // An option other than the first one is chosen, so the sizes checked later show
                 // that Escape took this choice.
                 option->setChecked(true);
                 press(dialog, QStringLiteral("optSize(5)"), Qt::Key_Escape);
             });
             click(footer, QStringLiteral("cmdResize"));
         },
         [&] {
             frmFooter& footer = program.form<frmFooter>();
             // The picture is 40 by 30, so a width of 150 gives 150 * 30 / 40 = 112.5, expected as
             // 112. The space before 150 is part of the expected text, while the height has none.
             EXPECT_EQ(footer.txtBBWd->text(), QStringLiteral(" 150"));
             EXPECT_EQ(footer.txtBBHT->text(), QStringLiteral("112"));
             EXPECT_FALSE(program.form<frmResize>().isVisible());
             EXPECT_TRUE(footer.isVisible());
             footer.hide();
         }},
        {"several events of a day: Cancel",
         [&] {
             frmAddEvent& events = program.form<frmAddEvent>();
             events.Text[6]->setText(QStringLiteral("<BR>A<BR>"));
             events.Show();
             // The several-events window is opened the way a user does, by double-clicking a day,
             // so that it belongs to that day when Escape closes it.
             doubleClick(events.Text[6]);
             frmAddMulti& multi = program.form<frmAddMulti>();
             multi.txtM[0]->setText(QStringLiteral("typed"));
             press(multi, QStringLiteral("txtM(0)"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.isLoaded<frmAddMulti>());
             EXPECT_TRUE(program.isVisible<frmAddEvent>());
             // The day keeps exactly the text it had before, and with DayText empty as well, the
             // word typed into the closed window has gone nowhere.
             EXPECT_EQ(program.form<frmAddEvent>().Text[6]->Text(), QStringLiteral("<BR>A<BR>"));
             EXPECT_TRUE(program.DayText.isEmpty());
             program.form<frmAddEvent>().hide();
         }},
        {"About box: OK",
         [&] {
             frmAbout& about = program.form<frmAbout>();
             about.Show();
             press(about, QStringLiteral("cmdOK"), Qt::Key_Escape);
         },
         [&] {
             // The About box has to be unloaded, not just hidden, whereas the rows for the
             // colours, the footer and the day events check that their window is no longer
             // visible.
             EXPECT_FALSE(program.isLoaded<frmAbout>());
             EXPECT_TRUE(program.isVisible<frmKalivo>());
             program.form<frmKalivo>().hide();
         }},
        {"help window: back to the month window",
         [&] {
             frmMonth& month = program.form<frmMonth>();
             month.Show();
             month.txtTitle->setText(QStringLiteral("Spring"));
             // Opened through the month window's own button, so that the help window has a window
             // to go back to.
             click(month, QStringLiteral("cmdHelp"));
             press(program.form<frmHelp>(), QStringLiteral("txtHelp"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.isLoaded<frmHelp>());
             EXPECT_TRUE(program.isVisible<frmMonth>());
             // The title typed before help was opened must still be there, which shows that the
             // user's month window came back and not a fresh one.
             EXPECT_EQ(program.form<frmMonth>().txtTitle->text(), QStringLiteral("Spring"));
             program.form<frmMonth>().hide();
         }},
        {"colours: Exit, back to the month window",
         [&] {
             frmMonth& month = program.form<frmMonth>();
             month.Show();
             click(month, QStringLiteral("cmdColor"));
             frmColor& colors = program.form<frmColor>();
             colors.txtClr[5]->setText(QStringLiteral("#3366CC"));
             // The colour was typed into a text box but the key goes to a check box: Escape
             // belongs to the window, whichever control has the focus.
             press(colors, QStringLiteral("chkDay(5)"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.form<frmColor>().isVisible());
             // Closing with Escape keeps the typed colour, which is read back from the hidden
             // window.
             EXPECT_EQ(program.form<frmColor>().txtClr[5]->text(), QStringLiteral("#3366CC"));
             EXPECT_TRUE(program.isVisible<frmMonth>());
             program.form<frmMonth>().hide();
         }},
        {"link footer: Cancel, the footer off",
         [&] {
             frmMonth& month = program.form<frmMonth>();
             month.Show();
             click(month, QStringLiteral("cmdFooter"));
             frmFooter& footer = program.form<frmFooter>();
             footer.txtURL->setText(QStringLiteral("https://club.example"));
             // Switched on by hand after the footer has opened, so that finding it off later is
             // the work of Escape.
             month.chkLink->setChecked(true);
             press(footer, QStringLiteral("txtURL"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.form<frmFooter>().isVisible());
             EXPECT_TRUE(program.isVisible<frmMonth>());
             EXPECT_FALSE(program.form<frmMonth>().chkLink->isChecked()) << "as Cancel; OK would keep it";
             // Cancel switches the footer off but does not empty its boxes.
             EXPECT_EQ(program.form<frmFooter>().txtURL->text(), QStringLiteral("https://club.example"));
             program.form<frmMonth>().hide();
         }},
        {"day events: Add These Events, back to the month window",
         [&] {
             frmAddEvent& events = program.form<frmAddEvent>();
             events.Show();
             events.Text[2]->setText(QStringLiteral("Picnic"));
             press(events, QStringLiteral("Text3"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.form<frmAddEvent>().isVisible());
             EXPECT_TRUE(program.isVisible<frmMonth>());
             // A window that was merely hidden would leave "Picnic" as typed. The two added breaks
             // show that Escape went through the same work as the button.
             EXPECT_EQ(program.form<frmAddEvent>().Text[2]->Text(), QStringLiteral("Picnic<BR><BR>"))
                 << "the line breaks balanced as Add These Events balances them";
             program.form<frmMonth>().hide();
         }},
        {"recurring events: Done, back to the day events",
         [&] {
             frmRecur& recur = program.form<frmRecur>();
             // Shown directly and not from the day events, yet Escape must bring the day-events
             // window up.
             recur.Show();
             press(recur, QStringLiteral("txtRecDay"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.form<frmRecur>().isVisible());
             EXPECT_TRUE(program.isVisible<frmAddEvent>());
             program.form<frmAddEvent>().hide();
         }},
        {"hourly events: Add These Events, back to the single day",
         [&] {
             AddDayEvent& hourly = program.form<AddDayEvent>();
             // The single day has not been opened by this row, so its being visible afterwards
             // comes from closing the hourly window.
             hourly.Show();
             press(hourly, QStringLiteral("Text1"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.form<AddDayEvent>().isVisible());
             EXPECT_TRUE(program.isVisible<frmDay>());
             program.form<frmDay>().hide();
         }},
        {"half-hourly events: Add These Events, back to the single day",
         [&] {
             AddDayHHEvent& halfHourly = program.form<AddDayHHEvent>();
             halfHourly.Show();
             press(halfHourly, QStringLiteral("Text1"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.form<AddDayHHEvent>().isVisible());
             EXPECT_TRUE(program.isVisible<frmDay>());
             program.form<frmDay>().hide();
         }},
        {"picture viewer: its button, back to the month window",
         [&] {
             frmGrView& viewer = program.form<frmGrView>();
             viewer.Show();
             // The viewer is shown without choosing a picture first; Escape has to work on it all
             // the same.
             press(viewer, QStringLiteral("cmdDone"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.form<frmGrView>().isVisible());
             EXPECT_TRUE(program.isVisible<frmMonth>());
             program.form<frmMonth>().hide();
         }},
        nothing(
            "main menu", [&]() -> Form& { return program.form<frmKalivo>(); }, "cmdMonth"),
        nothing(
            "month window", [&]() -> Form& { return program.form<frmMonth>(); }, "txtTitle"),
        nothing(
            "single day", [&]() -> Form& { return program.form<frmDay>(); }, "txtTitle"),
        nothing(
            "quarter", [&]() -> Form& { return program.form<frmQtr>(); }, "txtTitle"),
        nothing(
            "year", [&]() -> Form& { return program.form<frmYr>(); }, "txtTitle"),
        nothing(
            "fiscal year", [&]() -> Form& { return program.form<frmFisYr>(); }, "txtTitle"),
        nothing(
            "output window", [&]() -> Form& { return program.form<frmData>(); }, "txtData"),
    };
    // The prompts are confirmed before the check, so a missing dialog is reported ahead of the
    // differences it causes in the windows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        desktop.verifyDone();
        c.check();
    }
}

// A full round of Tab through each window visits its controls as they stand,
// top to bottom and left to right, each block of the window in turn; a radio
// group is one stop. The colour window's previews only show colours, so Tab
// passes them by. A tab bar is named after its tab control.
TEST_F(Keys, TabVisitsEveryWindowInTheOrderOfItsLayout) {
    struct Case {
        std::function<Form&(Program&)> window;
        const char* chain;  // the names in the order Tab visits them, from the first
    };
    // Adjacent string literals join without a separator, so each continued line ends in a space;
    // without it two names would merge into one. In the resize dialog the chain names only
    // optSize(0), although the dialog has further options such as optSize(5), because the group is
    // a single stop.
    const Case cases[] = {
        {[](Program& p) -> Form& { return p.form<frmKalivo>(); },
         "cmdHrHalf cmdMonth cmdQuarter cmdYear cmdFis cmdAbout cmdExit"},
        {[](Program& p) -> Form& { return p.form<frmAbout>(); }, "cmdOK"},
        {[](Program& p) -> Form& { return p.form<frmData>(); },
         "txtData cmdSave cmdCopy cmdPrint cmdHelp cmdVar cmdExit"},
        {[](Program& p) -> Form& { return p.form<frmHelp>(); }, "txtHelp cmdBack cmdPrint cmdExit"},
        {[](Program& p) -> Form& { return p.form<frmMonth>(); },
         "txtTitle chkBold chkCenter chkItalic cboMonth txtYear txtBckGrnd txtGraphic txtGrWd txtGrHt "
         "cmdView "
         "optHtml optThin txtPre chkPreBold chkPreCenter chkPreItalic txtPost chkPostBold chkPostCenter "
         "chkPostItalic cmdAddBkgrnd cmdGraphic cmdAddEvent cmdColor cmdFooter cmdRestore cmdMake cmdHelp "
         "cmdExit"},
        {[](Program& p) -> Form& { return p.form<frmAddEvent>(); },
         "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 "
         "Text13 Text14 Text15 Text16 Text17 Text18 Text19 Text20 Text21 Text22 Text23 Text24 "
         "Text25 Text26 Text27 Text28 Text29 Text30 Text31 "
         "AddMoEventcmd cmdClear cmdMulti cmdRecur cmdCancel"},
        {[](Program& p) -> Form& { return p.form<frmAddMulti>(); },
         "txtM(0) txtM(1) txtM(2) txtM(3) txtM(4) txtM(5) txtM(6) cmdAdd cmdCancel"},
        {[](Program& p) -> Form& { return p.form<frmRecur>(); },
         "chkDay txtRecDay tabRW RD1(0) chkR11 chkR12 chkR13 chkR14 chkR15 chkR1All txtWk1R1 "
         "tabRM cboRME1 txtREM1 cmdImport cmdClear cmdApply cmdSave cmdCancel"},
        {[](Program& p) -> Form& { return p.form<frmColor>(); },
         "chkDay(0) chkDay(32) cmdResNumCol cmdResDays "
         "chkDay(1) chkDay(2) chkDay(3) chkDay(4) chkDay(5) chkDay(6) chkDay(7) "
         "chkDay(8) chkDay(9) chkDay(10) chkDay(11) chkDay(12) chkDay(13) chkDay(14) "
         "chkDay(15) chkDay(16) chkDay(17) chkDay(18) chkDay(19) chkDay(20) chkDay(21) "
         "chkDay(22) chkDay(23) chkDay(24) chkDay(25) chkDay(26) chkDay(27) chkDay(28) "
         "chkDay(29) chkDay(30) chkDay(31) "
         "chkSafe cmdColor cmdAddBG cmdClear cmdClearBG cmdResAll cmdClearSel cmdApply cmdExit"},
        {[](Program& p) -> Form& { return p.form<frmFooter>(); },
         "txtURL txtFrame cmdBB txtBB cmdResize txtBBWd txtBBHT cmdView txtII txtPhone txtEMail cmdCancel "
         "cmdOK"},
        {[](Program& p) -> Form& { return p.form<frmResize>(); }, "optSize(0) cmdOK"},
        {[](Program& p) -> Form& { return p.form<frmGrView>(); }, "cmdDone"},
        {[](Program& p) -> Form& { return p.form<frmDay>(); },
         "cboDay cboDayNum cboMon txtYear optFull optHtml cmdAddEvent cmdCreate cmdHelp cmdExit txtTitle "
         "txtPre txtPost"},
        {[](Program& p) -> Form& { return p.form<AddDayEvent>(); },
         "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 AddDaycmd"},
        {[](Program& p) -> Form& { return p.form<AddDayHHEvent>(); },
         "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 "
         "Text12 Text13 Text14 Text15 Text16 Text17 Text18 Text19 Text20 Text21 Text22 Command1"},
        {[](Program& p) -> Form& { return p.form<frmQtr>(); },
         "txtTitle txtYear optSQ1 optMQ1 optMQ2 optMQ3 optMQ4 optHtml optThin cmdClear cmdCreate cmdHelp "
         "cmdExit"},
        {[](Program& p) -> Form& { return p.form<frmYr>(); },
         "txtTitle txtYr optHtml optThin cmdCreate cmdHelp cmdExit"},
        {[](Program& p) -> Form& { return p.form<frmFisYr>(); },
         "txtTitle txtFisYr optHtml optThin cmdCreate cmdHelp cmdExit"},
    };
    const auto nameOf = [](const QWidget* widget) {
        if (!widget) return QStringLiteral("(none)");
        // Qt gives the inner parts of its compound widgets names that begin with "qt_". A focused
        // tab bar is therefore reported under its parent's name, which is how tabRW and tabRM come
        // into the chain.
        if (widget->objectName().startsWith(QLatin1String("qt_")) && widget->parentWidget())
            return widget->parentWidget()->objectName();
        return widget->objectName();
    };
    for (const Case& c : cases) {
        Form& window = c.window(program);
        SCOPED_TRACE(window.objectName().toStdString());
        // The names are separated by single spaces, so a control name must not contain one.
        const QStringList expected = QString::fromLatin1(c.chain).split(u' ');
        window.Show();
        QApplication::setActiveWindow(&window);
        // The round starts at the first name of the expected chain, not at whatever control the
        // window focuses when it opens.
        QWidget* first = control(window, expected.first());
        ASSERT_NE(first, nullptr);
        first->setFocus(Qt::TabFocusReason);
        QStringList visited;
        QWidget* focus = QApplication::focusWidget();
        // The focus is on the first control at the start, so the end condition can be tested only
        // after a step. In the About box one Tab leads from cmdOK back to cmdOK and the loop ends
        // with one visit. The size limit stops a round that does not return to its start: with two
        // expected names it ends after three visits, and the surplus name makes the comparison
        // fail.
        do {
            visited << nameOf(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
        } while (focus && focus != first && visited.size() <= expected.size());
        // Compared as one string, so a failure prints both complete orders side by side.
        EXPECT_EQ(visited.join(u' ').toStdString(), expected.join(u' ').toStdString());
        // Catches what the list of names can miss: if the last Tab leaves no control focused, the
        // visited names still match but the round is not closed.
        EXPECT_EQ(focus, first) << "Tab does not come round to the first control";
        window.hide();
    }
}

// A held Return repeats its key press; the button it clicks is clicked once,
// on the first press.
TEST_F(Keys, AHeldReturnClicksTheButtonOnce) {
    frmAddEvent& events = program.form<frmAddEvent>();
    events.Show();
    // Counts clicks at the button itself, independently of the message that a click brings up.
    QSignalSpy clicks(events.cmdMulti, &QPushButton::clicked);
    // One message is queued for four presses, so a second click would also meet a message nobody
    // expected.
    desktop.expectMessage(QStringLiteral("Double-click the desired day to add mulitple events for that day."),
                          MsgIcon::Information);
    QApplication::setActiveWindow(&events);
    events.cmdMulti->setFocus(Qt::TabFocusReason);
    // The first press is a real one and the other three are marked as repeats, with no release in
    // between. Together they stand for one long press.
    for (const bool repeated : {false, true, true, true}) {
        // The events are built by hand, because keyClick would add a release after each press and
        // turn the held key into four separate ones.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
        QApplication::sendEvent(events.cmdMulti, &held);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(events.cmdMulti, &release);
    desktop.verifyDone();
    // Counted after the release, so a click made on letting go of the key would show up here too.
    EXPECT_EQ(clicks.count(), 1);
}

// Return held down on a create button makes the page once. The output window
// it opens takes the focus, and the presses the keyboard repeats there type
// nothing into the page: it stays as built and is no edit of the user's. A
// fresh press in the page types a line as any key does.
TEST_F(Keys, AHeldReturnOnCreateLeavesThePageItOpensAlone) {
    // open fills in what the window needs, shows it and returns the button that creates the page.
    struct Case {
        const char* what;
        std::function<QPushButton*(Program&)> open;
    };
    const Case cases[] = {
        {"year window, Create",
         [](Program& p) {
             frmYr& year = p.form<frmYr>();
             // The year window gets its year typed in, while the month row relies on the values
             // its window starts with.
             year.txtYr->setText(QStringLiteral("1998"));
             year.Show();
             return year.cmdCreate;
         }},
        {"month window, Create Calendar",
         [](Program& p) {
             frmMonth& month = p.form<frmMonth>();
             month.Show();
             return month.cmdMake;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPushButton* create = c.open(program);
        QApplication::setActiveWindow(create->window());
        create->setFocus(Qt::TabFocusReason);
        // Only the press is sent, with no release, so the key still counts as held when the output
        // window opens.
        keyDown(create, Qt::Key_Return, false);
        frmData& data = program.form<frmData>();
        // The window must be there already, before any release: the press alone makes the page.
        ASSERT_TRUE(data.isVisible());
        const QString built = data.txtData->Text();
        // Makes sure there is a page at all, since two empty texts would also compare equal
        // further down.
        ASSERT_TRUE(built.startsWith(QStringLiteral("<HTML>"))) << built.left(40).toStdString();
        QWidget* focus = focusedControl();
        // The repeats and the release go to whichever control has the focus, as with a keyboard.
        // The test says something about the page only if the focus has moved there.
        ASSERT_EQ(focus, data.txtData) << "the output window's page has the focus";
        // These belong to the press that clicked the button, so the page has to ignore all eight,
        // though it is the page that receives them.
        for (int repeat = 0; repeat < 8; ++repeat) keyDown(focus, Qt::Key_Return, true);
        keyUp(focus, Qt::Key_Return);
        // Compared inside EXPECT_TRUE so that a failure prints only the first few characters and
        // not two whole pages.
        EXPECT_TRUE(data.txtData->Text() == built)
            << "the page begins " << data.txtData->Text().left(20).toStdString();
        // Checked besides the text, because the document's modified flag is what marks a page as
        // edited by the user.
        EXPECT_FALSE(data.txtData->document()->isModified());

        // With the cursor at the start, the new lines land in front of the built text, where they
        // are easy to compare.
        data.txtData->moveCursor(QTextCursor::Start);
        // The earlier key has been released, so this is a new press that began in the page. Now
        // the repeat counts as well: one press and one repeat make two lines, each read back as
        // "\r\n".
        keyDown(focus, Qt::Key_Return, false);
        keyDown(focus, Qt::Key_Return, true);
        keyUp(focus, Qt::Key_Return);
        EXPECT_TRUE(data.txtData->Text() == "\r\n\r\n" + built)
            << "a press in the page and its repeat type there; the page begins "
            << data.txtData->Text().left(20).toStdString();
        EXPECT_TRUE(data.txtData->document()->isModified());
        // The page is left through its own button before the next row makes another. No prompt is
        // queued for this, although the page now counts as modified.
        click(data, QStringLiteral("cmdExit"));
    }
}

}  // namespace
}  // namespace kalivo::testing
