#include "support/Flow.h"
#include "support/LayoutLog.h"
#include "support/Prompts.h"

#include "generators/DayEventWindows.h"
#include "month/frmMonth.h"
#include "month_editors/frmAddEvent.h"
#include "platform/Controls.h"
#include "platform/Printing.h"
#include "platform/TextWrap.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <vector>

namespace kalivo::testing {
namespace {

constexpr auto Word = QTextOption::WrapAtWordBoundaryOrAnywhere;
constexpr auto Anywhere = QTextOption::WrapAnywhere;

// `count` letters a to z over and over: no place to break a line among them.
QString Letters(qsizetype count) {
    QString letters(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i) letters[i] = QChar(static_cast<char16_t>(u'a' + i % 26));
    return letters;
}

QString Breaks(int count) {
    return QStringLiteral("<BR>").repeated(count);
}

// The texts of the table below and the mode a box or a printed page wraps
// them in.
struct ModeCase {
    const char* what;
    QString text;
    QTextOption::WrapMode mode;
};

std::vector<ModeCase> ModeCases() {
    return {
        {"256 letters", Letters(256), Word},
        {"257 letters", Letters(257), Anywhere},
        {"a word, then 300 letters", QStringLiteral("Club ") + Letters(300), Anywhere},
        {"300 letters, then a word", Letters(300) + QStringLiteral(" night"), Anywhere},
        {"5000 short words", QStringLiteral("ab ").repeated(5000), Word},
        {"two lines of 256 letters", Letters(256) + QStringLiteral("\r\n") + Letters(256), Word},
        {"64 <BR>", Breaks(64), Word},
        {"a letter and 64 <BR>", QStringLiteral("x") + Breaks(64), Anywhere},
        {"25000 <BR>", Breaks(25000), Anywhere},
        {"empty", QString(), Word},
    };
}

TEST(WrapModeFor, BreaksAnywhereOnlyATextWithARunLongerThan256) {
    for (const ModeCase& c : ModeCases()) EXPECT_EQ(WrapModeFor(c.text), c.mode) << c.what;
}

TEST(PrintPlainText, ThePrintedDocumentWrapsByTheRuleOfTheBoxes) {
    const QFont font(QStringLiteral("Arial"), 10);
    for (const ModeCase& c : ModeCases()) {
        const std::unique_ptr<QTextDocument> pages = PlainTextPages(c.text, font);
        EXPECT_EQ(pages->defaultTextOption().wrapMode(), c.mode) << c.what;
        EXPECT_EQ(pages->toRawText(),
                  QString(c.text).replace(QStringLiteral("\r\n"), QStringLiteral("\u2029")))
            << c.what;
        EXPECT_EQ(pages->defaultFont(), font) << c.what;
    }
}

class TextLayout : public FlowTest {
protected:
    frmAddEvent& openDayEvents() {
        frmMonth& month = program.form<frmMonth>();
        month.Show();
        desktop.expectMessage(QStringLiteral("It is recommended that recurring events be added first."),
                              MsgIcon::Information);
        click(month, QStringLiteral("cmdAddEvent"));
        frmAddEvent& events = program.form<frmAddEvent>();
        EXPECT_TRUE(events.isVisible());
        QCoreApplication::processEvents();
        return events;
    }

    // The mode a box's document wraps in now.
    static QTextOption::WrapMode modeOf(const TextBox& box) {
        return box.document()->defaultTextOption().wrapMode();
    }

    // The box was laid out at `length` characters while the log ran, and each
    // time in `mode`.
    static void expectLaidOutIn(const LayoutLog& log, const TextBox& box, QTextOption::WrapMode mode,
                                int length) {
        int times = 0;
        for (const LayoutLog::Entry& entry : log.of(box.objectName())) {
            if (entry.length != length) continue;
            ++times;
            EXPECT_EQ(entry.mode, mode)
                << box.objectName().toStdString() << " at " << length << " characters";
        }
        EXPECT_GT(times, 0) << box.objectName().toStdString() << " was not laid out at " << length
                            << " characters";
    }

    // No box laid out a text of more than 256 characters at word boundaries:
    // each such text of these tests holds a run of that many without a place
    // to break.
    static void expectNoLongTextByWords(const LayoutLog& log) {
        for (const LayoutLog::Entry& entry : log.entries) {
            if (entry.length <= 256) continue;
            EXPECT_EQ(entry.mode, Anywhere)
                << entry.box.toStdString() << " at " << entry.length << " characters";
        }
    }
};

// Day 5 holds 25,000 "<BR>" and days 10 to 19 one letter: "Add These Events"
// gives every other day 25,000 "<BR>", which each box lays out breaking
// anywhere from the first time; none lays out a run of 100,000 characters at
// word boundaries.
TEST_F(TextLayout, AddTheseEventsLaysEachDayOutBreakingAnywhereFromTheStart) {
    frmAddEvent& events = openDayEvents();
    events.Text[4]->setText(Breaks(25000));
    for (int day = 10; day <= 19; ++day)
        events.Text[static_cast<std::size_t>(day - 1)]->setText(QStringLiteral("x"));
    ASSERT_EQ(modeOf(*events.Text[9]), Word);
    ASSERT_EQ(modeOf(*events.Text[0]), Word);

    LayoutLog log;
    click(events, QStringLiteral("AddMoEventcmd"));
    ASSERT_FALSE(events.isVisible());
    for (int day = 1; day <= DayBoxCount; ++day) {
        SCOPED_TRACE(day);
        const TextBox& box = *events.Text[static_cast<std::size_t>(day - 1)];
        if (day != 5) expectLaidOutIn(log, box, Anywhere, day >= 10 && day <= 19 ? 100'001 : 100'000);
        EXPECT_EQ(modeOf(box), Anywhere);
    }
    expectNoLongTextByWords(log);
    EXPECT_EQ(events.Text[9]->Text(), QStringLiteral("x") + Breaks(25000));
}

// One box through every way a text reaches it, and the mode it is laid out
// in each time: the rule of its text while shown, anywhere while hidden.
TEST_F(TextLayout, EveryWayATextArrivesIsLaidOutInTheModeForTheBoxAndItsText) {
    frmAddEvent& events = openDayEvents();
    TextBox& box = *events.Text[0];
    TextBox& other = *events.Text[1];
    {
        SCOPED_TRACE("set while shown");
        LayoutLog log;
        box.setText(QStringLiteral("Club night"));
        expectLaidOutIn(log, box, Word, 10);
        box.setText(Letters(300));
        expectLaidOutIn(log, box, Anywhere, 300);
        box.setText(Letters(256));
        expectLaidOutIn(log, box, Word, 256);
    }
    {
        SCOPED_TRACE("typed beyond 256 letters");
        box.setFocus();
        box.moveCursor(QTextCursor::End);
        LayoutLog log;
        QTest::keyClick(&box, Qt::Key_A);
        expectLaidOutIn(log, box, Anywhere, 257);
    }
    {
        SCOPED_TRACE("pasted beside a word");
        box.setText(QStringLiteral("Club "));
        box.moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(Letters(300));
        LayoutLog log;
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(box.Text(), QStringLiteral("Club ") + Letters(300));
        expectLaidOutIn(log, box, Anywhere, 305);
    }
    {
        SCOPED_TRACE("the paste undone");
        LayoutLog log;
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(box.Text(), QStringLiteral("Club "));
        expectLaidOutIn(log, box, Word, 5);
        box.setText(Letters(300));
    }
    {
        SCOPED_TRACE("resized while shown");
        other.setText(QStringLiteral("Quiz"));
        LayoutLog log;
        box.resize(box.width() + 40, box.height());
        other.resize(other.width() + 40, other.height());
        // The lines are laid out again as the boxes are painted.
        box.viewport()->grab();
        other.viewport()->grab();
        expectLaidOutIn(log, box, Anywhere, 300);
        expectLaidOutIn(log, other, Word, 4);
    }
    {
        SCOPED_TRACE("hidden");
        click(events, QStringLiteral("AddMoEventcmd"));
        ASSERT_FALSE(events.isVisible());
        EXPECT_EQ(modeOf(box), Anywhere);
        EXPECT_EQ(modeOf(other), Anywhere);
    }
    {
        SCOPED_TRACE("set and resized while hidden");
        LayoutLog log;
        other.setText(QStringLiteral("Quiz night"));
        expectLaidOutIn(log, other, Anywhere, 10);
        box.setText(Letters(400));
        box.resize(box.width() - 40, box.height());
        QCoreApplication::sendPostedEvents();
        expectLaidOutIn(log, box, Anywhere, 400);
    }
    {
        SCOPED_TRACE("shown again");
        LayoutLog log;
        openDayEvents();
        expectLaidOutIn(log, other, Word, 10);
        expectLaidOutIn(log, box, Anywhere, 400);
        EXPECT_EQ(modeOf(other), Word);
        EXPECT_EQ(modeOf(box), Anywhere);
    }
}

// The single day's two event windows: a long run typed into a box while
// shown is laid out breaking anywhere, a short text at word boundaries, and
// once "Add These Events" has hidden the window every box breaks anywhere.
TEST_F(TextLayout, TheSingleDaysEventWindowsLayTheirBoxesOutByTheSameRule) {
    DayEventWindow* windows[] = {&program.form<AddDayEvent>(), &program.form<AddDayHHEvent>()};
    const QString buttons[] = {QStringLiteral("AddDaycmd"), QStringLiteral("Command1")};
    for (int w = 0; w < 2; ++w) {
        DayEventWindow& window = *windows[w];
        SCOPED_TRACE(window.objectName().toStdString());
        window.Show();
        QCoreApplication::processEvents();
        LayoutLog log;
        window.Text[0]->setText(Letters(1000));
        window.Text[1]->setText(QStringLiteral("Lunch with Ann"));
        expectLaidOutIn(log, *window.Text[0], Anywhere, 1000);
        expectLaidOutIn(log, *window.Text[1], Word, 14);
        click(window, buttons[w]);
        ASSERT_FALSE(window.isVisible());
        for (const TextBox* box : window.Text)
            EXPECT_EQ(modeOf(*box), Anywhere) << box->objectName().toStdString();
        expectNoLongTextByWords(log);
    }
}

}  // namespace
}  // namespace kalivo::testing
