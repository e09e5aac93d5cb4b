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
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>

namespace kalivo::testing {
namespace {

class Keys : public FlowTest {
protected:
    // Gives the focus to a control of a window on the screen and presses a key on it.
    void press(Form& window, const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = control(window, name);
        ASSERT_NE(target, nullptr);
        QApplication::setActiveWindow(&window);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, key, modifiers);
    }
};

// Return, and Enter on the keypad, click the button that has the focus, in
// every kind of window, as Space does.
TEST_F(Keys, ReturnOrEnterOnAFocusedButtonClicksIt) {
    struct Case {
        const char* what;
        std::function<Form&(Program&)> window;
        const char* button;
        Qt::Key key;
        std::function<void(ScriptedDesktop&)> prompts;
        std::function<bool(Program&)> clicked;
    };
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form& window = c.window(program);
        window.Show();
        c.prompts(desktop);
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
    EXPECT_FALSE(program.isLoaded<frmColor>());
    EXPECT_FALSE(program.isLoaded<frmData>());
    EXPECT_EQ(month.txtTitle->text(), QStringLiteral("Spring"));
    for (QPushButton* button : month.findChildren<QPushButton*>()) EXPECT_FALSE(button->isDefault());
}

// Tab leaves every multi-line box for the next control and types no tab
// character into it; Shift+Tab comes back.
TEST_F(Keys, TabLeavesEveryMultiLineBox) {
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
        const std::string where = window.objectName().toStdString() + "." + c.box;
        SCOPED_TRACE(where);
        window.Show();
        QWidget* box = control(window, QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        const auto text = [box] {
            if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->toPlainText();
            return qobject_cast<QTextEdit*>(box)->toPlainText();
        };
        const QString before = text();
        press(window, QString::fromLatin1(c.box), Qt::Key_Tab);
        EXPECT_EQ(text().toStdString(), before.toStdString());
        EXPECT_NE(window.focusWidget(), box);
        QTest::keyClick(window.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(window.focusWidget(), box);
        window.hide();
    }
}

// Escape in the windows that act as dialogs does what their title bar's close
// box does: the resize dialog takes the option chosen as OK does, the
// several-events window cancels, the About box returns to a new main menu and
// the help window goes back to the window that opened it.
TEST_F(Keys, EscapeInADialogActsAsItsCloseBox) {
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("button-40x30.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture, "PNG"));

    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"resize dialog: OK with the option chosen",
         [&] {
             frmFooter& footer = program.form<frmFooter>();
             footer.Show();
             desktop.expectOpen(picture);
             click(footer, QStringLiteral("cmdBB"));
             desktop.expectModal(QStringLiteral("frmResize"), [&](Form& dialog) {
                 QRadioButton* option = static_cast<frmResize&>(dialog).optSize[5];
                 option->setChecked(true);
                 press(dialog, QStringLiteral("optSize(5)"), Qt::Key_Escape);
             });
             click(footer, QStringLiteral("cmdResize"));
         },
         [&] {
             frmFooter& footer = program.form<frmFooter>();
             EXPECT_EQ(footer.txtBBWd->text(), QStringLiteral(" 150"));
             EXPECT_EQ(footer.txtBBHT->text(), QStringLiteral("112"));
             EXPECT_FALSE(program.form<frmResize>().isVisible());
             EXPECT_TRUE(footer.isVisible());
         }},
        {"several events of a day: Cancel",
         [&] {
             frmAddEvent& events = program.form<frmAddEvent>();
             events.Text[6]->setText(QStringLiteral("<BR>A<BR>"));
             events.Show();
             doubleClick(events.Text[6]);
             frmAddMulti& multi = program.form<frmAddMulti>();
             multi.txtM[0]->setText(QStringLiteral("typed"));
             press(multi, QStringLiteral("txtM(0)"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.isLoaded<frmAddMulti>());
             EXPECT_TRUE(program.isVisible<frmAddEvent>());
             EXPECT_EQ(program.form<frmAddEvent>().Text[6]->Text(), QStringLiteral("<BR>A<BR>"));
             EXPECT_TRUE(program.DayText.isEmpty());
         }},
        {"About box: OK",
         [&] {
             frmAbout& about = program.form<frmAbout>();
             about.Show();
             press(about, QStringLiteral("cmdOK"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.isLoaded<frmAbout>());
             EXPECT_TRUE(program.isVisible<frmKalivo>());
         }},
        {"help window: back to the month window",
         [&] {
             frmMonth& month = program.form<frmMonth>();
             month.Show();
             month.txtTitle->setText(QStringLiteral("Spring"));
             click(month, QStringLiteral("cmdHelp"));
             press(program.form<frmHelp>(), QStringLiteral("txtHelp"), Qt::Key_Escape);
         },
         [&] {
             EXPECT_FALSE(program.isLoaded<frmHelp>());
             EXPECT_TRUE(program.isVisible<frmMonth>());
             EXPECT_EQ(program.form<frmMonth>().txtTitle->text(), QStringLiteral("Spring"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        desktop.verifyDone();
        c.check();
    }
}

}  // namespace
}  // namespace kalivo::testing
