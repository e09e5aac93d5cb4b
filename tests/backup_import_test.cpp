#include "support/Flow.h"
#include "support/MonthSamples.h"

#include "month/BackupImport.h"
#include "month/frmMonth.h"
#include "month_editors/frmAddEvent.h"
#include "month_editors/frmColor.h"
#include "month_editors/frmFooter.h"
#include "month_editors/frmRecur.h"
#include "platform/Controls.h"
#include "shell/frmData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace kalivo::testing {
namespace {

using kalivo::test::ReadFixture;
using kalivo::test::SameText;

const QString Notice = QStringLiteral(
    "There is no need to re-add any recurring events to the backup file as they are already present.");

QStringList FixtureLines() {
    QStringList lines = ReadFixture(QStringLiteral("month/march-2024.qvb")).split(QStringLiteral("\r\n"));
    lines.removeLast();  // the piece after the last CR LF
    return lines;
}

QByteArray Joined(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

class BackupImport : public FlowTest {
protected:
    frmMonth& month() { return program.form<frmMonth>(); }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The notice and the open dialog, answered with the path.
    void expectStart(const std::optional<QString>& path) {
        desktop.expectMessage(Notice, MsgIcon::Information);
        DialogCheck check;
        check.flags = 4096;
        check.filter = QStringLiteral("Backup Files|*.qvb");
        check.title = QString();
        desktop.expectOpen(path, check);
    }

    void expectRejected(const QString& path, const QString& problem) {
        desktop.expectMessage(
            QStringLiteral("The file %1 is not a Kalivo backup file: %2\r\nNothing has been imported.")
                .arg(path, problem),
            MsgIcon::Exclamation);
    }

    void expectRecurOffer(MsgResult answer) {
        desktop.expectMessage(QStringLiteral("Would you like to import a recurring events file also?"),
                              MsgIcon::None, MsgButtons::YesNo, answer,
                              QStringLiteral("Import Recurring events?"));
    }

    void import() { click(month(), QStringLiteral("cmdRestore")); }

    QTemporaryDir folder;
};

// What the file does not hold is set as the sample page was made: the border,
// the footer switch and the full picture paths; the style boxes stay off, as
// the file's title, pre-text and post-text carry their tags already. The file
// holds the title only with its tags, so the page's TITLE line shows them.
TEST_F(BackupImport, TheSampleBackupGivesTheSamplePageAgain) {
    const QString path = write(QStringLiteral("march.qvb"), Joined(FixtureLines()));
    frmMonth& window = month();
    expectStart(path);
    expectRecurOffer(MsgResult::No);
    import();
    EXPECT_FALSE(program.isLoaded<frmRecur>());
    EXPECT_FALSE(program.isVisible<frmFooter>()) << "the import shows no window of its own";
    EXPECT_FALSE(program.isVisible<frmAddEvent>());
    EXPECT_FALSE(program.isVisible<frmColor>());

    EXPECT_EQ(window.cboMonth->currentText(), QStringLiteral("March"));
    EXPECT_EQ(window.txtYear->text(), QStringLiteral("2024"));
    EXPECT_EQ(window.txtTitle->text(), QStringLiteral("<I><B>Spring Schedule</B></I>"));
    EXPECT_FALSE(window.chkBold->isChecked());
    EXPECT_EQ(window.txtGrWd->text(), QStringLiteral("120"));
    frmAddEvent& events = program.form<frmAddEvent>();
    EXPECT_EQ(events.Text[11]->Text(), QStringLiteral("Board meeting<BR>\r\nRoom 4"));
    EXPECT_EQ(events.Text[0]->Text(), QStringLiteral("Club night<BR>"));
    frmColor& colors = program.form<frmColor>();
    EXPECT_EQ(colors.Label2->text(), QStringLiteral("Font = #FFFFFF BackG = #000080"));
    EXPECT_EQ(colors.Label1->text(), QStringLiteral("Font = #FFFF00 BackG = #800000"));
    EXPECT_EQ(colors.txtBG[32]->text(), QStringLiteral(" #800000 "));
    EXPECT_EQ(colors.txtDate[4]->palette().color(QPalette::Base), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(colors.txtDate[4]->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(colors.chkDay[17]->palette().color(QPalette::Window), QColor(0xCC, 0xFF, 0xCC));
    EXPECT_EQ(colors.chkDay[1]->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(colors.txtDay[0]->palette().color(QPalette::Base), QColor(0x80, 0x00, 0x00));
    frmFooter& footer = program.form<frmFooter>();
    EXPECT_EQ(footer.txtBBHT->text(), QStringLiteral("31"));
    EXPECT_EQ(footer.txtBBWd->text(), QStringLiteral("88"));
    EXPECT_EQ(footer.txtFrame->text(), QStringLiteral("main"));
    EXPECT_FALSE(window.chkLink->isChecked()) << "the footer switch is not in the file";

    window.optThick->setChecked(true);
    window.chkLink->setChecked(true);
    program.BackgroundPath = QStringLiteral("/home/ann/pictures/paper.jpg");
    program.GraphicPath = QStringLiteral("/home/ann/pictures/tulips.png");
    click(window, QStringLiteral("cmdMake"));
    frmData& output = program.form<frmData>();
    QString expected = ReadFixture(QStringLiteral("month/march-2024.htm"));
    expected.replace(QStringLiteral("<TITLE>Spring Schedule</TITLE>"),
                     QStringLiteral("<TITLE><I><B>Spring Schedule</B></I></TITLE>"));
    EXPECT_TRUE(SameText(output.txtData->Text(), expected));
    EXPECT_TRUE(SameText(output.txtBack->Text(), ReadFixture(QStringLiteral("month/march-2024.qvb"))));
}

TEST_F(BackupImport, AnOlderFileOf108LinesKeepsTheGraphicSizeAndTheFooter) {
    QStringList lines = FixtureLines();
    lines = lines.mid(0, 108);
    const QString path = write(QStringLiteral("old.qvb"), Joined(lines));
    frmMonth& window = month();
    window.txtGrWd->setText(QStringLiteral(" 64"));
    program.form<frmFooter>().txtURL->setText(QStringLiteral("http://kept.example/"));
    expectStart(path);
    desktop.expectMessage(QStringLiteral("A file generated with Kalivo 2.5 or earlier has been imported."),
                          MsgIcon::None);
    expectRecurOffer(MsgResult::No);
    import();
    EXPECT_EQ(window.txtPost->Text(), QStringLiteral("<I><B>All meetings start at 7 pm.</B></I>"));
    EXPECT_EQ(window.txtGrWd->text(), QStringLiteral(" 64"));
    EXPECT_EQ(program.form<frmFooter>().txtURL->text(), QStringLiteral("http://kept.example/"));
    EXPECT_EQ(program.form<frmAddEvent>().Text[30]->Text(), QStringLiteral("Easter Sunday<BR>"));
}

TEST_F(BackupImport, LinesAfterThe118thAreNotRead) {
    QStringList lines = FixtureLines();
    lines << QStringLiteral("not a colour") << QStringLiteral("more");
    const QString path = write(QStringLiteral("long.qvb"), Joined(lines));
    expectStart(path);
    expectRecurOffer(MsgResult::No);
    import();
    EXPECT_EQ(program.form<frmFooter>().txtFrame->text(), QStringLiteral("main"));
}

// A file that fails its check changes no field of any window and creates no
// editor window.
TEST_F(BackupImport, AFileThatIsNoBackupFileIsRejectedWithNothingChanged) {
    struct Case {
        const char* name;
        std::function<QByteArray()> bytes;
        QString problem;
    };
    const auto edited = [](int line, const QString& value) {
        return [line, value] {
            QStringList lines = FixtureLines();
            lines[line - 1] = value;
            return Joined(lines);
        };
    };
    const Case cases[] = {
        {"empty", [] { return QByteArray(); },
         QStringLiteral("it has 0 lines, not 118 (or 108 from version 2.5 and earlier).")},
        {"117 lines", [] { return Joined(FixtureLines().mid(0, 117)); },
         QStringLiteral("it has 117 lines, not 118 (or 108 from version 2.5 and earlier).")},
        {"107 lines", [] { return Joined(FixtureLines().mid(0, 107)); },
         QStringLiteral("it has 107 lines, not 118 (or 108 from version 2.5 and earlier).")},
        {"a font colour with a letter that is no digit", edited(50, QStringLiteral("#12G456")),
         QStringLiteral("line 50 should hold a colour such as #FF0000, but holds \"#12G456\".")},
        {"a font colour of seven digits", edited(50, QStringLiteral("#1234567")),
         QStringLiteral("line 50 should hold a colour such as #FF0000, but holds \"#1234567\".")},
        // An empty day 31 written over two lines by an earlier version leaves
        // line 41 empty and every colour one line down.
        {"an empty colour line", edited(41, QString()),
         QStringLiteral("line 41 should hold a colour such as #FF0000, but holds \"\".")},
        {"a background colour by name", edited(106, QStringLiteral("red")),
         QStringLiteral("line 106 should hold a colour such as #FF0000, but holds \"red\".")},
        // A day text whose line break was written as it stands moves every
        // later value down a line.
        {"a day text over two lines",
         [] {
             QStringList lines = FixtureLines();
             lines.insert(21, QStringLiteral("Room 4"));
             return Joined(lines);
         },
         QStringLiteral("line 41 should hold a colour such as #FF0000, but holds \"Easter Sunday<BR>\".")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name) + QStringLiteral(".qvb"), c.bytes());
        frmMonth& window = month();
        window.txtTitle->setText(QStringLiteral("Mine"));
        window.txtPre->setText(QStringLiteral("Before"));
        expectStart(path);
        expectRejected(path, c.problem);
        import();
        desktop.verifyDone();
        EXPECT_EQ(window.txtTitle->text(), QStringLiteral("Mine"));
        EXPECT_EQ(window.txtPre->Text(), QStringLiteral("Before"));
        EXPECT_EQ(window.cboMonth->currentText(), QStringLiteral("June"));
        EXPECT_EQ(window.txtYear->text(), QStringLiteral("1998"));
        EXPECT_FALSE(program.isLoaded<frmAddEvent>());
        EXPECT_FALSE(program.isLoaded<frmColor>());
        EXPECT_FALSE(program.isLoaded<frmFooter>());
    }
}

TEST_F(BackupImport, AFileThatCannotBeReadIsSaidAndChangesNothing) {
    const QString path = folder.filePath(QStringLiteral("gone.qvb"));
    expectStart(path);
    desktop.expectAnyMessage(MsgIcon::Exclamation);
    import();
    ASSERT_FALSE(desktop.messages.empty());
    EXPECT_TRUE(
        desktop.messages.back().startsWith(QStringLiteral("The file %1 could not be read: ").arg(path)));
    EXPECT_FALSE(program.isLoaded<frmAddEvent>());
}

TEST_F(BackupImport, AFileOfAnEarlierWindowsVersionIsReadAsWindows1252) {
    QStringList lines = FixtureLines();
    lines[2] = QStringLiteral("Caf\u00E9 Programm");
    lines[9] = QStringLiteral("Eintritt 5 \u20AC<BR>");
    QByteArray bytes;
    for (const QString& line : lines) {
        for (const QChar c : line) bytes += c == QChar(0x20AC) ? '\x80' : static_cast<char>(c.unicode());
        bytes += "\r\n";
    }
    const QString path = write(QStringLiteral("windows.qvb"), bytes);
    expectStart(path);
    expectRecurOffer(MsgResult::No);
    import();
    EXPECT_EQ(month().txtTitle->text(), QStringLiteral("Caf\u00E9 Programm"));
    EXPECT_EQ(program.form<frmAddEvent>().Text[0]->Text(), QStringLiteral("Eintritt 5 \u20AC<BR>"));
}

TEST_F(BackupImport, CancelInTheOpenDialogChangesNothing) {
    frmMonth& window = month();
    window.txtTitle->setText(QStringLiteral("Mine"));
    expectStart(std::nullopt);
    import();
    EXPECT_EQ(window.txtTitle->text(), QStringLiteral("Mine"));
    EXPECT_FALSE(program.isLoaded<frmAddEvent>());
    EXPECT_FALSE(program.isLoaded<frmColor>());
}

// The reader by itself: trimming, line breaks restored, colour lines with
// blanks kept as they stand.
TEST(BackupReader, TrimsWhereTheImportTrimsAndRestoresLineBreaks) {
    QStringList lines = FixtureLines();
    lines[1] = QStringLiteral("  2024  ");
    lines[10] = QStringLiteral("  Line one&#13;&#10;line two  ");
    lines[40] = QStringLiteral("#00ff00 ");
    lines[73] = QStringLiteral(" #ffe0c0");
    lines[106] = QStringLiteral("  Pre&#10;text  ");
    const BackupReading reading = ReadBackupLines(lines);
    ASSERT_TRUE(reading.fields.has_value()) << reading.problem.toStdString();
    const BackupFields& f = *reading.fields;
    EXPECT_EQ(f.txtYear, QStringLiteral("2024"));
    EXPECT_EQ(f.dayTexts[1], QStringLiteral("  Line one\r\nline two  "));
    EXPECT_EQ(f.fontColors[0], QStringLiteral("#00ff00 "));
    EXPECT_EQ(f.backColors[0], QStringLiteral(" #ffe0c0"));
    EXPECT_EQ(f.txtPre, QStringLiteral("Pre\ntext"));
    EXPECT_FALSE(f.oldLayout);
    EXPECT_EQ(f.footer.txtURL, QStringLiteral("http://club.example/index.htm"));
}

}  // namespace
}  // namespace kalivo::testing
