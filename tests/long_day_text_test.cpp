#include "support/Flow.h"
#include "support/LayoutLog.h"
#include "support/MonthSamples.h"
#include "support/Prompts.h"

#include "month/frmMonth.h"
#include "month_editors/frmAddEvent.h"
#include "platform/Controls.h"
#include "shell/frmData.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace kalivo::testing {
namespace {

using kalivo::test::ReadFixture;

// 300,000 letters and no place to break a line: a day text that a box
// wrapping at word boundaries would lay out in time that grows with the
// square of its length.
QString LongLetters() {
    QString letters(300'000, Qt::Uninitialized);
    for (qsizetype i = 0; i < letters.size(); ++i) letters[i] = QChar(static_cast<char16_t>(u'a' + i % 26));
    return letters;
}

// The lines of a text with CR LF line ends, without the piece after the last one.
QStringList Lines(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// The first line (from 1) in which two texts differ, 0 when none does; a
// failure names it rather than printing 300,000 letters.
qsizetype FirstDifference(const QStringList& actual, const QStringList& expected) {
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i)
        if (i >= actual.size() || i >= expected.size() || actual[i] != expected[i]) return i + 1;
    return 0;
}

class LongDayText : public FlowTest {
protected:
    QTemporaryDir folder;
};

// The sample backup with day 1 replaced by the long letters: imported, shown
// in the day-events window, balanced with "Add These Events" and made into a
// page. The day keeps every letter; as the largest count of "<BR>" in the
// month is one (days 12 and 31), each other day gains one at its end.
TEST_F(LongDayText, SurvivesImportAddEventsAndAddTheseEventsIntoThePage) {
    const QString letters = LongLetters();
    QStringList lines = Lines(ReadFixture(QStringLiteral("month/march-2024.qvb")));
    ASSERT_EQ(lines.size(), 118);
    ASSERT_EQ(lines[9], QStringLiteral("Club night<BR>"));
    lines[9] = letters;
    const QString path = folder.filePath(QStringLiteral("long.qvb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    file.close();

    frmMonth& month = program.form<frmMonth>();
    month.Show();
    desktop.expectMessage(BackupImportNotice, MsgIcon::Information);
    desktop.expectOpen(path);
    expectRecurOffer(desktop, MsgResult::No);
    LayoutLog log;
    click(month, QStringLiteral("cmdRestore"));
    frmAddEvent& events = program.form<frmAddEvent>();
    EXPECT_EQ(events.Text[0]->Text(), letters);
    // The day boxes, never shown, lay the texts out breaking anywhere.
    ASSERT_FALSE(events.isVisible());
    EXPECT_FALSE(log.of(QStringLiteral("Text1")).empty());
    for (int day = 1; day <= 31; ++day)
        for (const LayoutLog::Entry& entry : log.of(QStringLiteral("Text%1").arg(day)))
            EXPECT_EQ(entry.mode, QTextOption::WrapAnywhere) << "day " << day << " at " << entry.length;
    log.entries.clear();

    desktop.expectMessage(QStringLiteral("It is recommended that recurring events be added first."),
                          MsgIcon::Information);
    click(month, QStringLiteral("cmdAddEvent"));
    ASSERT_TRUE(events.isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(events.Text[0]->Text(), letters);
    // Shown, the long day still breaks anywhere; St. Patrick's Day on day 17
    // at word boundaries.
    EXPECT_FALSE(log.of(QStringLiteral("Text1")).empty());
    for (const LayoutLog::Entry& entry : log.of(QStringLiteral("Text1")))
        EXPECT_EQ(entry.mode, QTextOption::WrapAnywhere) << entry.length;
    EXPECT_EQ(events.Text[0]->document()->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(events.Text[16]->document()->defaultTextOption().wrapMode(),
              QTextOption::WrapAtWordBoundaryOrAnywhere);

    click(events, QStringLiteral("AddMoEventcmd"));
    EXPECT_FALSE(events.isVisible());
    EXPECT_EQ(events.Text[0]->Text(), letters + QStringLiteral("<BR>"));

    month.optThick->setChecked(true);
    month.chkLink->setChecked(true);
    program.BackgroundPath = QStringLiteral("/home/ann/pictures/paper.jpg");
    program.GraphicPath = QStringLiteral("/home/ann/pictures/tulips.png");
    click(month, QStringLiteral("cmdMake"));
    frmData& output = program.form<frmData>();
    EXPECT_TRUE(output.txtData->Text().contains(QStringLiteral("<!-- Day 1 Events -->\r\n") + letters +
                                                QStringLiteral("<BR>\r\n</FONT></TD>\r\n")));

    QStringList expected = lines;
    for (int day = 1; day <= 31; ++day)
        if (day != 12 && day != 31) expected[8 + day] += QStringLiteral("<BR>");
    EXPECT_EQ(FirstDifference(Lines(output.txtBack->Text()), expected), 0);
}

}  // namespace
}  // namespace kalivo::testing
