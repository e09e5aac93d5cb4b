#include "support/Flow.h"
#include "support/LineBreaks.h"
#include "support/MonthSamples.h"
#include "support/Prompts.h"

#include "month/BackupImport.h"
#include "month/frmMonth.h"
#include "month_editors/frmAddEvent.h"
#include "month_editors/frmColor.h"
#include "month_editors/frmFooter.h"
#include "month_editors/frmRecur.h"
#include "platform/Controls.h"
#include "platform/TextFile.h"
#include "shell/frmData.h"
#include "shell/frmKalivo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSysInfo>
#include <QTemporaryDir>

#include <functional>

#include <tuple>
#include <utility>
#include <vector>

namespace kalivo::testing {
namespace {

using kalivo::test::ReadFixture;
using kalivo::test::SameText;

QStringList FixtureLines() {
    QStringList lines = ReadFixture(QStringLiteral("month/march-2024.qvb")).split(QStringLiteral("\r\n"));
    lines.removeLast();  // the piece after the last CR LF
    return lines;
}

// The reverse of FixtureLines(): CR LF between the lines and after the last one, in UTF-8. An
// empty list would still give one CR LF, so a file of 0 lines has to be made from an empty byte
// array.
QByteArray Joined(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The sample backup of a page without a back-button image.
QStringList NoBackButton() {
    QStringList lines = FixtureLines();
    for (const int n : {112, 113, 114}) lines[n - 1].clear();
    return lines;
}

// UTF-8 bytes as an editor saves them in UTF-16.
QByteArray Utf16(const QByteArray& utf8, bool mark, QSysInfo::Endian order) {
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes;
    if (mark) bytes += order == QSysInfo::LittleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += order == QSysInfo::LittleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1}
                                                 : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

class BackupImport : public FlowTest {
protected:
    // Repeated calls give the same window, so a value set before an import can be read back after
    // it.
    frmMonth& month() { return program.form<frmMonth>(); }

    // The local QFile is flushed and closed when the function returns, so the bytes are on disk
    // before the import opens the path. A failed open is recorded, but does not stop the test.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The notice and the open dialog, answered with the path.
    void expectStart(const std::optional<QString>& path) {
        // The notice has to be queued ahead of the dialog, as the import shows them in that order.
        // A path of std::nullopt stands for Cancel in the dialog.
        desktop.expectMessage(BackupImportNotice, MsgIcon::Information);
        // The expected flags, filter and title travel with the answer. The fresh-run test further
        // down queues its open dialog without them.
        DialogCheck check;
        check.flags = 4096;
        check.filter = QStringLiteral("Backup Files|*.qvb");
        check.title = QString();
        desktop.expectOpen(path, check);
    }

    // A refusal is the last thing the import shows: tests that use this queue no offer of
    // recurring events after it. The two-argument arg() fills both places in one pass, so a
    // percent sign and digit inside the path is not taken for a place marker.
    void expectRejected(const QString& path, const QString& problem) {
        desktop.expectMessage(
            QStringLiteral("The file %1 is not a Kalivo backup file: %2\r\nNothing has been imported.")
                .arg(path, problem),
            MsgIcon::Exclamation);
    }

    // The qualified name is needed. Unqualified, the lookup would stop at this member, which takes
    // one argument, and the call would not compile.
    void expectRecurOffer(MsgResult answer) { kalivo::testing::expectRecurOffer(desktop, answer); }

    // Returns when the notice, the dialog and any later messages have been answered, so the checks
    // after it see the final state.
    void import() { click(month(), QStringLiteral("cmdRestore")); }

    // "Create Calendar" in a run, then the output window's Save, which writes
    // the page and the backup file.
    void makeAndSave(Program& run, ScriptedDesktop& screen, const QString& pagePath,
                     const QString& backupPath) {
        click(run.form<frmMonth>(), QStringLiteral("cmdMake"));
        screen.expectMessage(MonthSaveNotice, MsgIcon::Information);
        screen.expectSave(pagePath);
        screen.expectSave(backupPath);
        click(run.form<frmData>(), QStringLiteral("cmdSave"));
        screen.verifyDone();
    }

    // "Import Backup File" in a run, the offer of a recurring-events file declined.
    void importInto(Program& run, ScriptedDesktop& screen, const QString& backupPath) {
        screen.expectMessage(BackupImportNotice, MsgIcon::Information);
        screen.expectOpen(backupPath);
        kalivo::testing::expectRecurOffer(screen, MsgResult::No);
        click(run.form<frmMonth>(), QStringLiteral("cmdRestore"));
        screen.verifyDone();
    }

    // Removed with all it holds when the fixture is destroyed.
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
    // Answering No leaves the recurrence window uncreated. The three windows below are asked for
    // visibility instead, because the import may load them to fill their boxes as long as they
    // stay hidden.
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
    // The import must also repaint the previews, not just fill the text boxes. Text boxes show
    // their colours through the Base and Text roles, check boxes through Window and WindowText.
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
    // Makes both texts compared below, the page and the backup, from what the windows hold now.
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
    // The leading blank is expected back exactly, so even a rewrite of the same number in trimmed
    // form would be noticed.
    window.txtGrWd->setText(QStringLiteral(" 64"));
    program.form<frmFooter>().txtURL->setText(QStringLiteral("http://kept.example/"));
    expectStart(path);
    // The remark about the older version comes after the file is chosen and before the offer of
    // recurring events, so it is queued between the two.
    desktop.expectMessage(QStringLiteral("A file generated with Kalivo 2.5 or earlier has been imported."),
                          MsgIcon::None);
    expectRecurOffer(MsgResult::No);
    import();
    EXPECT_EQ(window.txtPost->Text(), QStringLiteral("<I><B>All meetings start at 7 pm.</B></I>"));
    EXPECT_EQ(window.txtGrWd->text(), QStringLiteral(" 64"));
    EXPECT_EQ(program.form<frmFooter>().txtURL->text(), QStringLiteral("http://kept.example/"));
    EXPECT_EQ(program.form<frmAddEvent>().Text[30]->Text(), QStringLiteral("Easter Sunday<BR>"));
}

// Kalivo writes 118 lines; an editor may add blank lines after them, which
// are not read while the size lines hold numbers or nothing, blanks only
// counting as nothing. Blank lines inside the layout are values: an empty
// footer takes its lines 111 to 118 even when they are blank.
TEST_F(BackupImport, BlankLinesAddedAfterTheLastLineAreNotRead) {
    const struct {
        const char* name;
        std::vector<std::pair<int, QString>> edits;
        QStringList added;
        QString width;
    } cases[] = {
        {"one empty line", {}, {QString()}, QStringLiteral("120")},
        {"blanks, a tab and empty lines",
         {},
         {QStringLiteral("   "), QStringLiteral("\t"), QString()},
         QStringLiteral("120")},
        {"sizes of blanks only",
         {{109, QStringLiteral("   ")},
          {110, QStringLiteral(" ")},
          {113, QStringLiteral("  ")},
          {114, QStringLiteral(" ")}},
         {QString()},
         QString()},
        {"sizes with blanks and a fraction",
         {{109, QStringLiteral(" 120 ")}, {110, QStringLiteral("-4.5")}, {113, QStringLiteral("+31")}},
         {QString(), QString()},
         QStringLiteral("120")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = FixtureLines();
        for (const auto& [n, value] : c.edits) lines[n - 1] = value;
        const QString path =
            write(QString::fromLatin1(c.name) + QStringLiteral(".qvb"), Joined(lines + c.added));
        frmFooter& footer = program.form<frmFooter>();
        footer.txtFrame->setText(QStringLiteral("kept"));
        expectStart(path);
        expectRecurOffer(MsgResult::No);
        import();
        desktop.verifyDone();
        EXPECT_EQ(month().txtPost->Text(), QStringLiteral("<I><B>All meetings start at 7 pm.</B></I>"));
        EXPECT_EQ(month().txtGrWd->text(), c.width);
        EXPECT_EQ(footer.txtFrame->text(), QStringLiteral("main"));
    }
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
        {"empty", [] { return QByteArray(); }, QStringLiteral("it is empty.")},
        {"one line", [] { return QByteArray("March\r\n"); },
         QStringLiteral(
             "it has 1 line where 118 (or 108 from version 2.5 and earlier) are expected, so it may "
             "have been cut short.")},
        // A file cut short after its footer's e-mail address, or before the
        // back-button image's size, whose lines hold what they should.
        // Between the two layouts, a file may also be an older one whose
        // pre-text or post-text was written over several lines.
        {"117 lines", [] { return Joined(FixtureLines().mid(0, 117)); },
         QStringLiteral(
             "it has 117 lines where 118 (or 108 from version 2.5 and earlier) are expected, so it "
             "may have been cut short, or it may be a file of version 2.5 or earlier with a value "
             "written over several lines.")},
        {"112 lines", [] { return Joined(FixtureLines().mid(0, 112)); },
         QStringLiteral(
             "it has 112 lines where 118 (or 108 from version 2.5 and earlier) are expected, so it "
             "may have been cut short, or it may be a file of version 2.5 or earlier with a value "
             "written over several lines.")},
        {"an older file with the post-text going on with a number",
         [] { return Joined(FixtureLines().mid(0, 108) << QStringLiteral("20")); },
         QStringLiteral(
             "it has 109 lines where 118 (or 108 from version 2.5 and earlier) are expected, so it "
             "may have been cut short, or it may be a file of version 2.5 or earlier with a value "
             "written over several lines.")},
        // An older file followed by blank lines is not read as the older
        // layout: its pre-text may have been written over two lines, with an
        // empty post-text after it.
        {"an older file with an empty line", [] { return Joined(FixtureLines().mid(0, 108) << QString()); },
         QStringLiteral(
             "it has 109 lines where 118 (or 108 from version 2.5 and earlier) are expected, so it "
             "may have been cut short, or it may be a file of version 2.5 or earlier with a value "
             "written over several lines. If the blank lines at its end were added by hand, it can be "
             "read once they are removed.")},
        {"an older file with the pre-text over two lines and no post-text",
         [] {
             QStringList lines = FixtureLines().mid(0, 108);
             lines[106] = QStringLiteral("<CENTER>Club dates");
             lines[107] = QStringLiteral("for March</CENTER>");
             return Joined(lines << QString());
         },
         QStringLiteral(
             "it has 109 lines where 118 (or 108 from version 2.5 and earlier) are expected, so it "
             "may have been cut short, or it may be a file of version 2.5 or earlier with a value "
             "written over several lines. If the blank lines at its end were added by hand, it can be "
             "read once they are removed.")},
        {"an older file with nine blank lines",
         [] { return Joined(FixtureLines().mid(0, 108) + QStringList(9, QStringLiteral(" "))); },
         QStringLiteral(
             "it has 117 lines where 118 (or 108 from version 2.5 and earlier) are expected, so it "
             "may have been cut short, or it may be a file of version 2.5 or earlier with a value "
             "written over several lines. If the blank lines at its end were added by hand, it can be "
             "read once they are removed.")},
        // The post-text over two lines and no frame's name: the spill leaves
        // only a blank line after the layout.
        {"the post-text over two lines and no frame",
         [] {
             QStringList lines = FixtureLines();
             lines[107] = QStringLiteral("<I><B>All meetings start at 7 pm.");
             lines[117] = QString();
             lines.insert(108, QStringLiteral("Doors open at 6.30 pm.</B></I>"));
             return Joined(lines);
         },
         QStringLiteral(
             "line 109 should hold the graphic's width (a number or nothing), but holds \"Doors open "
             "at 6.30 pm.</B></I>\": a value seems to be written over several lines. If the blank lines "
             "at its end were added by hand, it can be read once they are removed.")},
        // The post-text over three lines, its second a number: the third
        // stands in the graphic's height.
        {"the post-text over three lines",
         [] {
             QStringList lines = FixtureLines();
             lines[107] = QStringLiteral("Room");
             lines.insert(108, QStringLiteral("101"));
             lines.insert(109, QStringLiteral("and hall"));
             return Joined(lines);
         },
         QStringLiteral(
             "line 110 should hold the graphic's height (a number or nothing), but holds \"and hall\": "
             "a value seems to be written over several lines.")},
        // The back-button image's height over two lines: its second line
        // stands in the image's width.
        {"the image's height over two lines",
         [] {
             QStringList lines = FixtureLines();
             lines.insert(113, QStringLiteral("px"));
             return Joined(lines);
         },
         QStringLiteral("line 114 should hold the back-button image's width (a number or nothing), but holds "
                        "\"px\": a value seems to be written over several lines.")},
        // A file Kalivo wrote with a width typed as a word and a line added
        // after it: the size lines stand where they were written, and the
        // added line is named.
        {"a typed width and a line added",
         [] {
             QStringList lines = FixtureLines();
             lines[108] = QStringLiteral("auto");
             return Joined(lines << QStringLiteral("notes"));
         },
         QStringLiteral(
             "it has 119 lines where 118 are expected, and line 119 holds \"notes\": a value seems to "
             "be written over several lines.")},
        {"107 lines", [] { return Joined(FixtureLines().mid(0, 107)); },
         QStringLiteral(
             "it has 107 lines where 118 (or 108 from version 2.5 and earlier) are expected, so it "
             "may have been cut short.")},
        // An older file of 108 lines whose post-text was written over two:
        // the second line stands where the graphic's width would.
        {"an older file with the post-text over two lines",
         [] {
             QStringList lines = FixtureLines().mid(0, 108);
             lines.insert(108, QStringLiteral("Doors open at 6.30 pm.</B></I>"));
             return Joined(lines);
         },
         QStringLiteral(
             "line 109 should hold the graphic's width (a number or nothing), but holds \"Doors open "
             "at 6.30 pm.</B></I>\": a value seems to be written over several lines.")},
        {"a colour after a tab", edited(41, QStringLiteral("\t#FF0000")),
         QStringLiteral("line 41 should hold a colour such as #FF0000, but holds \"\\t#FF0000\".")},
        {"a colour before a no-break space", edited(74, QStringLiteral("#FFFFFF\u00A0")),
         QStringLiteral("line 74 should hold a colour such as #FF0000, but holds \"#FFFFFFU+00A0\".")},
        // A noncharacter is named, not shown as it stands.
        {"a colour before a frame mark", edited(75, QStringLiteral("#FFFFFF\uFDD0")),
         QStringLiteral("line 75 should hold a colour such as #FF0000, but holds \"#FFFFFFU+FDD0\".")},
        // Lines 6 to 9 repeat the colours of slots 0 and 32.
        {"a slot label's colour by name", edited(8, QStringLiteral("maroon")),
         QStringLiteral("line 8 should hold a colour such as #FF0000, but holds \"maroon\".")},
        {"the numbers' background by name", edited(6, QStringLiteral("navy")),
         QStringLiteral("line 6 should hold a colour such as #FF0000, but holds \"navy\".")},
        {"no weekday row font colour", edited(9, QString()),
         QStringLiteral("line 9 should hold a colour such as #FF0000, but holds \"\".")},
        // The title written over two lines by an earlier version.
        {"the title over two lines",
         [] {
             QStringList lines = FixtureLines();
             lines[2] = QStringLiteral("<I><B>Spring");
             lines.insert(3, QStringLiteral("Schedule</B></I>"));
             return Joined(lines);
         },
         QStringLiteral(
             "line 6 should hold a colour such as #FF0000, but holds \"tulips.png\": a value seems to "
             "be written over several lines.")},
        // The pre-text over two lines, as an earlier version wrote it: the
        // post-text lands in the graphic's width, and so on down.
        {"the pre-text over two lines",
         [] {
             QStringList lines = FixtureLines();
             lines[106] = QStringLiteral("<CENTER>Club dates");
             lines.insert(107, QStringLiteral("for March</CENTER>"));
             return Joined(lines);
         },
         QStringLiteral("line 109 should hold the graphic's width (a number or nothing), but holds "
                        "\"<I><B>All meetings start at 7 pm.</B></I...\": a value seems to be written over "
                        "several lines.")},
        // A footer field over two lines, seen in the back-button image's size.
        {"the image's file name over two lines",
         [] {
             QStringList lines = FixtureLines();
             lines[111] = QStringLiteral("back");
             lines.insert(112, QStringLiteral(".gif"));
             return Joined(lines);
         },
         QStringLiteral(
             "line 113 should hold the back-button image's height (a number or nothing), but holds "
             "\".gif\": a value seems to be written over several lines.")},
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
         QStringLiteral(
             "line 41 should hold a colour such as #FF0000, but holds \"Easter Sunday<BR>\": a value "
             "seems to be written over several lines.")},
        // Files of an earlier version whose pre-text or post-text ends in a
        // line break or holds one, written as it stood; the page had no
        // back-button image, so every size line still holds a number or
        // nothing. The frame's name has moved to line 119.
        {"the post-text ending in a line break",
         [] {
             QStringList lines = NoBackButton();
             lines.insert(108, QString());
             return Joined(lines);
         },
         QStringLiteral(
             "it has 119 lines where 118 are expected, and line 119 holds \"main\": a value seems to "
             "be written over several lines.")},
        {"the pre-text ending in a line break, no post-text",
         [] {
             QStringList lines = NoBackButton();
             lines[106] = QStringLiteral("Club dates for March");
             lines[107] = QString();
             lines.insert(107, QString());
             return Joined(lines);
         },
         QStringLiteral(
             "it has 119 lines where 118 are expected, and line 119 holds \"main\": a value seems to "
             "be written over several lines.")},
        {"a post-text whose second line is a number",
         [] {
             QStringList lines = NoBackButton();
             lines[107] = QStringLiteral("Room");
             lines.insert(108, QStringLiteral("101"));
             return Joined(lines);
         },
         QStringLiteral(
             "it has 119 lines where 118 are expected, and line 119 holds \"main\": a value seems to "
             "be written over several lines.")},
        {"text after the last line",
         [] { return Joined(FixtureLines() << QStringLiteral("not a colour") << QStringLiteral("more")); },
         QStringLiteral(
             "it has 120 lines where 118 are expected, and line 119 holds \"not a colour\": a value "
             "seems to be written over several lines.")},
        // Kalivo's own files of the other kind, also when damaged, and other
        // files named as what they are.
        {"a recurring events file",
         [] { return fileBytes(QStringLiteral(KALIVO_FIXTURES_DIR "/month/club.rec")); },
         QStringLiteral("it is a Kalivo recurring events file, which the recurring events window imports.")},
        {"a recurring events file cut short",
         [] {
             const QStringList lines = SplitLines(
                 QString::fromUtf8(fileBytes(QStringLiteral(KALIVO_FIXTURES_DIR "/month/club.rec"))));
             return Joined(lines.mid(0, 50));
         },
         QStringLiteral("it is a Kalivo recurring events file, which the recurring events window imports.")},
        {"a recurring events file with its daily text over two lines",
         [] {
             QStringList lines = SplitLines(
                 QString::fromUtf8(fileBytes(QStringLiteral(KALIVO_FIXTURES_DIR "/month/club.rec"))));
             lines.insert(2, QStringLiteral("the dog"));
             return Joined(lines);
         },
         QStringLiteral("it is a Kalivo recurring events file, which the recurring events window imports.")},
        {"the page", [] { return fileBytes(QStringLiteral(KALIVO_FIXTURES_DIR "/month/march-2024.htm")); },
         QStringLiteral("it is a web page, which Kalivo writes but does not read.")},
        {"the backup with lines that end in CR alone",
         [] { return (FixtureLines().join(u'\r') + u'\r').toUtf8(); },
         QStringLiteral(
             "its lines end in a carriage return alone, and Kalivo reads only lines that end in CR LF or "
             "LF.")},
        {"the backup in UTF-32 with a byte-order mark",
         [] {
             QByteArray bytes("\xFF\xFE\0\0", 4);
             for (const char c : Joined(FixtureLines())) bytes += QByteArray(1, c) + QByteArray(3, '\0');
             return bytes;
         },
         QStringLiteral("it is a UTF-32 text file, and Kalivo reads only UTF-8 and Windows-1252 text.")},
        // The sample backup saved again by an editor as UTF-16, with and
        // without a byte-order mark.
        {"the backup in UTF-16 with a byte-order mark",
         [] { return Utf16(Joined(FixtureLines()), true, QSysInfo::LittleEndian); },
         QStringLiteral("it is a UTF-16 text file, and Kalivo reads only UTF-8 and Windows-1252 text.")},
        {"the backup in UTF-16 big-endian with a byte-order mark",
         [] { return Utf16(Joined(FixtureLines()), true, QSysInfo::BigEndian); },
         QStringLiteral("it is a UTF-16 text file, and Kalivo reads only UTF-8 and Windows-1252 text.")},
        {"the backup in UTF-16 without a byte-order mark",
         [] { return Utf16(Joined(FixtureLines()), false, QSysInfo::LittleEndian); },
         QStringLiteral("it is a UTF-16 text file, and Kalivo reads only UTF-8 and Windows-1252 text.")},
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

// The text of every box, list box, label and check box of a window, in the
// window's own order, to show that a refused import changed none of them.
std::vector<std::pair<QString, QString>> Contents(QWidget& window) {
    // The entries are grouped by kind of widget, and two calls list the same widgets in the same
    // order while no widget is added or removed. That lets two snapshots be compared with ==.
    // Colours are not included.
    std::vector<std::pair<QString, QString>> contents;
    // findChildren searches the whole tree below the window, so boxes inside frames are found too.
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        contents.emplace_back(box->objectName(), box->text());
    for (const QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>())
        contents.emplace_back(box->objectName(), box->toPlainText());
    for (const QComboBox* box : window.findChildren<QComboBox*>())
        contents.emplace_back(box->objectName(), box->currentText());
    for (const QLabel* label : window.findChildren<QLabel*>())
        contents.emplace_back(label->objectName(), label->text());
    // Buttons that cannot be checked hold no state and are left out.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isCheckable())
            contents.emplace_back(button->objectName(),
                                  button->isChecked() ? QStringLiteral("on") : QString());
    return contents;
}

// A file of the current layout from an earlier version that wrote the
// post-text over two lines: read by position, the post-text's second line
// would become the graphic's width, the address the image's name, and the
// frame's name would be lost.
TEST_F(BackupImport, AnEarlierFileWithThePostTextOverTwoLinesIsRefusedWithEveryBoxUnchanged) {
    QStringList lines = FixtureLines();
    lines[107] = QStringLiteral("<I><B>All meetings start at 7 pm.");
    lines.insert(108, QStringLiteral("Doors open at 6.30 pm.</B></I>"));
    ASSERT_EQ(lines.size(), 119);
    const QString path = write(QStringLiteral("earlier.qvb"), Joined(lines));

    frmMonth& window = month();
    window.txtTitle->setText(QStringLiteral("Mine"));
    window.txtPost->setText(QStringLiteral("After"));
    window.txtGrWd->setText(QStringLiteral(" 64"));
    window.txtGrHt->setText(QStringLiteral(" 32"));
    // Here the editor windows are created beforehand and given values the file does not hold.
    // Unchanged therefore has to be shown by their contents, not by their absence.
    frmFooter& footer = program.form<frmFooter>();
    footer.txtURL->setText(QStringLiteral("http://mine.example/"));
    footer.txtFrame->setText(QStringLiteral("right"));
    footer.txtII->setText(QStringLiteral("Bea"));
    frmAddEvent& events = program.form<frmAddEvent>();
    events.Text[3]->setText(QStringLiteral("Dentist"));
    frmColor& colors = program.form<frmColor>();
    colors.txtClr[4]->setText(QStringLiteral("#00FF00"));
    // Called before the picture is taken, so that what it paints for slot 4 is part of the state
    // compared later.
    colors.SlotPreview(4);
    // The vectors are stored by value, so later changes to the widgets cannot reach this snapshot.
    const auto before =
        std::make_tuple(Contents(window), Contents(footer), Contents(events), Contents(colors));
    // A picture of the colour window covers the painted previews, which Contents() does not
    // record.
    const QImage painted = colors.grab().toImage();

    expectStart(path);
    expectRejected(path,
                   QStringLiteral("line 109 should hold the graphic's width (a number or nothing), but holds "
                                  "\"Doors open at 6.30 pm.</B></I>\": a value seems to be written over "
                                  "several lines."));
    import();
    EXPECT_TRUE(std::make_tuple(Contents(window), Contents(footer), Contents(events), Contents(colors)) ==
                before);
    EXPECT_EQ(colors.grab().toImage(), painted);
    EXPECT_EQ(footer.txtFrame->text(), QStringLiteral("right"));
    EXPECT_EQ(window.txtGrWd->text(), QStringLiteral(" 64"));
}

TEST_F(BackupImport, AFileThatCannotBeReadIsSaidAndChangesNothing) {
    const QString path = folder.filePath(QStringLiteral("gone.qvb"));
    expectStart(path);
    desktop.expectAnyMessage(MsgIcon::Exclamation);
    import();
    ASSERT_FALSE(desktop.messages.empty());
    // The system's reason, with the full stop every message ends with.
    EXPECT_EQ(desktop.messages.back(),
              QStringLiteral("The file %1 could not be read: No such file or directory.").arg(path));
    EXPECT_FALSE(program.isLoaded<frmAddEvent>());
}

TEST_F(BackupImport, AFileOfAnEarlierWindowsVersionIsReadAsWindows1252) {
    QStringList lines = FixtureLines();
    lines[2] = QStringLiteral("Caf\u00E9 Programm");
    lines[9] = QStringLiteral("Eintritt 5 \u20AC<BR>");
    lines[10] = QStringLiteral("\u0178vonne's party<BR>");
    QByteArray bytes;
    for (const QString& line : lines) {
        for (const QChar c : line)
            bytes += c == QChar(0x20AC)   ? '\x80'
                     : c == QChar(0x0178) ? '\x9F'
                                          : static_cast<char>(c.unicode());
        bytes += "\r\n";
    }
    const QString path = write(QStringLiteral("windows.qvb"), bytes);
    expectStart(path);
    expectRecurOffer(MsgResult::No);
    import();
    EXPECT_EQ(month().txtTitle->text(), QStringLiteral("Caf\u00E9 Programm"));
    EXPECT_EQ(program.form<frmAddEvent>().Text[0]->Text(), QStringLiteral("Eintritt 5 \u20AC<BR>"));
    EXPECT_EQ(program.form<frmAddEvent>().Text[1]->Text(), QStringLiteral("\u0178vonne's party<BR>"));
}

TEST_F(BackupImport, CancelInTheOpenDialogChangesNothing) {
    frmMonth& window = month();
    window.txtTitle->setText(QStringLiteral("Mine"));
    // Only the notice and the cancelled dialog are queued: after Cancel the import ends without a
    // further message and without the offer of recurring events.
    expectStart(std::nullopt);
    import();
    EXPECT_EQ(window.txtTitle->text(), QStringLiteral("Mine"));
    EXPECT_FALSE(program.isLoaded<frmAddEvent>());
    EXPECT_FALSE(program.isLoaded<frmColor>());
}

// The values of the backup file that the boxes hold as text, with their
// lines; the month and the year must name a month the page can be made for.
struct TextValue {
    int line;
    bool multiLine;
    std::function<void(Program&, const QString&)> set;
    std::function<QString(Program&)> get;
};

std::vector<TextValue> TextValues() {
    std::vector<TextValue> values;
    // The box of the line's value, found by its name among the windows that
    // show the backup's texts.
    const auto boxOf = [](Program& run, const QString& name) -> QObject* {
        for (QWidget* window : std::initializer_list<QWidget*>{
                 &run.form<frmMonth>(), &run.form<frmAddEvent>(), &run.form<frmFooter>()})
            if (QObject* box = window->findChild<QObject*>(name)) return box;
        ADD_FAILURE() << "no box " << name.toStdString();
        return nullptr;
    };
    for (int n = 3; n <= BackupLineCount; ++n) {
        const BackupLine& line = BackupLayout()[static_cast<std::size_t>(n - 1)];
        if (line.value == BackupValue::SlotColor || line.value == BackupValue::LabelColor) continue;
        const QString name = line.box;
        values.push_back({n, line.value == BackupValue::DayText || name == u"txtPre" || name == u"txtPost",
                          [boxOf, name](Program& run, const QString& v) {
                              QObject* box = boxOf(run, name);
                              if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->setText(v);
                              if (auto* text = qobject_cast<TextBox*>(box)) text->setText(v);
                          },
                          [boxOf, name](Program& run) {
                              QObject* box = boxOf(run, name);
                              if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->text();
                              if (auto* text = qobject_cast<TextBox*>(box)) return text->Text();
                              return QStringLiteral("(no box)");
                          }});
    }
    return values;
}

// A font and a background colour of its own for every slot.
QString FontColor(int slot) {
    return QStringLiteral("#%1A0B0").arg(slot, 2, 16, QLatin1Char('0')).toUpper();
}
QString BackColor(int slot) {
    return QStringLiteral("#C0%1D0").arg(slot, 2, 16, QLatin1Char('0')).toUpper();
}

// Every value that can hold text gets a line break of one kind (or the
// literal text of a reference) between two words of its own; the page is
// saved through the output window, imported in a fresh run, whose every box
// holds what was typed, and saved again: the same bytes.
TEST_F(BackupImport, EveryValueWithALineBreakOfEachKindComesBackTheSameInAFreshRun) {
    const std::vector<TextValue> values = TextValues();
    int round = 0;
    for (const LineBreakKind& kind : LineBreakKinds()) {
        SCOPED_TRACE(kind.name);
        ++round;
        const QString backup = folder.filePath(QStringLiteral("%1.qvb").arg(round));
        const QString backupAgain = folder.filePath(QStringLiteral("%1-again.qvb").arg(round));
        {
            ScriptedDesktop screen;
            Program run{screen};
            frmMonth& window = run.form<frmMonth>();
            window.Show();
            window.cboMonth->setCurrentText(QStringLiteral("March"));
            window.txtYear->setText(QStringLiteral("2024"));
            click(window, QStringLiteral("cmdFooter"));
            for (const TextValue& value : values) value.set(run, ValueOfLine(value.line, kind.typed));
            click(run.form<frmFooter>(), QStringLiteral("cmdOK"));
            frmColor& colors = run.form<frmColor>();
            for (int slot = 0; slot < ColorSlotCount; ++slot) {
                colors.txtClr[static_cast<std::size_t>(slot)]->setText(FontColor(slot));
                colors.txtBG[static_cast<std::size_t>(slot)]->setText(BackColor(slot));
            }
            makeAndSave(run, screen, folder.filePath(QStringLiteral("%1.htm").arg(round)), backup);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QByteArray page = fileBytes(folder.filePath(QStringLiteral("%1.htm").arg(round)));
        ASSERT_FALSE(page.isEmpty());

        const QByteArray saved = fileBytes(backup);
        QStringList lines = QString::fromUtf8(saved).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.takeLast(), QString());
        ASSERT_EQ(lines.size(), 118);
        EXPECT_EQ(lines[0], QStringLiteral("March"));
        EXPECT_EQ(lines[1], QStringLiteral("2024"));
        EXPECT_EQ(lines[5], BackColor(0));
        EXPECT_EQ(lines[6], FontColor(0));
        EXPECT_EQ(lines[7], BackColor(32));
        EXPECT_EQ(lines[8], FontColor(32));
        for (int slot = 0; slot < ColorSlotCount; ++slot) {
            EXPECT_EQ(lines[40 + slot], FontColor(slot)) << "line " << 41 + slot;
            EXPECT_EQ(lines[73 + slot], BackColor(slot)) << "line " << 74 + slot;
        }
        for (const TextValue& value : values)
            EXPECT_EQ(
                lines[value.line - 1],
                ValueOfLine(value.line, value.multiLine ? kind.writtenFromTextBox : kind.writtenFromLineBox))
                << "line " << value.line;

        ScriptedDesktop screen;
        Program again{screen};
        frmMonth& window = again.form<frmMonth>();
        window.Show();
        importInto(again, screen, backup);
        EXPECT_EQ(window.cboMonth->currentText(), QStringLiteral("March"));
        EXPECT_EQ(window.txtYear->text(), QStringLiteral("2024"));
        for (const TextValue& value : values)
            EXPECT_EQ(value.get(again),
                      ValueOfLine(value.line, value.multiLine ? kind.inTextBox : kind.inLineBox))
                << "the box of line " << value.line;
        frmColor& colors = again.form<frmColor>();
        for (int slot = 0; slot < ColorSlotCount; ++slot) {
            EXPECT_EQ(colors.txtClr[static_cast<std::size_t>(slot)]->text(), FontColor(slot))
                << "slot " << slot;
            EXPECT_EQ(colors.txtBG[static_cast<std::size_t>(slot)]->text(), BackColor(slot))
                << "slot " << slot;
        }
        EXPECT_EQ(colors.Label2->text(), QStringLiteral("Font = #00A0B0 BackG = #C000D0"));
        EXPECT_EQ(colors.Label1->text(), QStringLiteral("Font = #20A0B0 BackG = #C020D0"));
        // The footer switch is not in the file: the user turns it on again.
        click(window, QStringLiteral("cmdFooter"));
        click(again.form<frmFooter>(), QStringLiteral("cmdOK"));
        makeAndSave(again, screen, folder.filePath(QStringLiteral("%1-again.htm").arg(round)), backupAgain);
        EXPECT_EQ(fileBytes(backupAgain), saved);
        EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("%1-again.htm").arg(round))), page);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The size boxes take any text: a backup that Kalivo wrote is read whatever
// they hold. With a blank line added at its end, the file has more lines than
// Kalivo writes, and a size that is no number is what a value written over
// several lines by an earlier version leaves there: it is refused, with the
// advice that reads it.
TEST_F(BackupImport, ABackupWithTypedSizesIsReadButWithABlankLineAddedIsRefused) {
    frmMonth& window = month();
    window.Show();
    window.cboMonth->setCurrentText(QStringLiteral("March"));
    window.txtYear->setText(QStringLiteral("2024"));
    window.txtGrWd->setText(QStringLiteral("auto"));
    window.txtGrHt->setText(QStringLiteral("50%"));
    click(window, QStringLiteral("cmdFooter"));
    frmFooter& footer = program.form<frmFooter>();
    footer.txtBBHT->setText(QStringLiteral("big"));
    footer.txtBBWd->setText(QStringLiteral("about 80"));
    footer.txtFrame->setText(QStringLiteral("main"));
    click(footer, QStringLiteral("cmdOK"));
    const QString backup = folder.filePath(QStringLiteral("sizes.qvb"));
    makeAndSave(program, desktop, folder.filePath(QStringLiteral("sizes.htm")), backup);
    {
        ScriptedDesktop screen;
        Program again{screen};
        again.form<frmMonth>().Show();
        importInto(again, screen, backup);
        EXPECT_EQ(again.form<frmMonth>().txtGrWd->text(), QStringLiteral("auto"));
        EXPECT_EQ(again.form<frmMonth>().txtGrHt->text(), QStringLiteral("50%"));
        EXPECT_EQ(again.form<frmFooter>().txtBBHT->text(), QStringLiteral("big"));
        EXPECT_EQ(again.form<frmFooter>().txtBBWd->text(), QStringLiteral("about 80"));
        EXPECT_EQ(again.form<frmFooter>().txtFrame->text(), QStringLiteral("main"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        QFile file(backup);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("\r\n");
    }
    ScriptedDesktop screen;
    Program again{screen};
    again.form<frmMonth>().Show();
    again.form<frmMonth>().txtGrWd->setText(QStringLiteral(" 64"));
    screen.expectMessage(BackupImportNotice, MsgIcon::Information);
    screen.expectOpen(backup);
    screen.expectMessage(
        QStringLiteral(
            "The file %1 is not a Kalivo backup file: line 109 should hold the graphic's width (a "
            "number or nothing), but holds \"auto\": a value seems to be written over several "
            "lines. If the blank lines at its end were added by hand, it can be read once they are "
            "removed.\r\nNothing has been imported.")
            .arg(backup),
        MsgIcon::Exclamation);
    click(again.form<frmMonth>(), QStringLiteral("cmdRestore"));
    screen.verifyDone();
    EXPECT_EQ(again.form<frmMonth>().txtGrWd->text(), QStringLiteral(" 64"));
    EXPECT_FALSE(again.isLoaded<frmFooter>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A UTF-8 backup whose pre-text was edited in an editor of another code page:
// that line is read as Windows-1252, every other one as UTF-8.
TEST_F(BackupImport, ALineInAnotherCodePageLeavesTheOtherLinesAsTheyAre) {
    QStringList lines = FixtureLines();
    lines[2] = QStringLiteral("Caf\u00E9 \U0001F600");
    lines[106] = QStringLiteral("PRE-TEXT");
    QByteArray bytes = Joined(lines);
    bytes.replace("PRE-TEXT", "Caf\xE9 open, \x80 5");
    const QString path = write(QStringLiteral("mixed.qvb"), bytes);
    expectStart(path);
    expectRecurOffer(MsgResult::No);
    import();
    EXPECT_EQ(month().txtTitle->text(), QStringLiteral("Caf\u00E9 \U0001F600"));
    EXPECT_EQ(month().txtPre->Text(), QStringLiteral("Caf\u00E9 open, \u20AC 5"));
    EXPECT_EQ(month().txtPost->Text(), QStringLiteral("<I><B>All meetings start at 7 pm.</B></I>"));
}

// The reader by itself: every value that can hold text has its references
// turned back into line breaks, the month and the year included, which the
// page cannot be made with.
TEST(BackupReader, EveryValueThatCanHoldTextHasItsLineBreaksRestored) {
    std::vector<int> textLines{1, 2, 3, 4, 5};
    for (int n = 10; n <= 40; ++n) textLines.push_back(n);
    for (int n = 107; n <= 118; ++n) textLines.push_back(n);
    for (const int n : textLines) {
        QStringList lines = FixtureLines();
        lines[n - 1] = QStringLiteral("one&#13;&#10;two&#8232;three &#38;#");
        const BackupReading reading = ReadBackupLines(lines);
        ASSERT_TRUE(reading.fields.has_value()) << reading.problem.toStdString();
        EXPECT_EQ(BackupField(*reading.fields, n), QStringLiteral("one\r\ntwo\u2028three &#"))
            << "line " << n;
    }
}

// The reader by itself: trimming, line breaks restored, colour lines with
// blanks kept as they stand.
TEST(BackupReader, TrimsWhereTheImportTrimsAndRestoresLineBreaks) {
    QStringList lines = FixtureLines();
    lines[1] = QStringLiteral("  2024  ");
    lines[5] = QStringLiteral("  #000080 ");
    lines[8] = QStringLiteral(" #FFFF00");
    lines[10] = QStringLiteral("  Line one&#13;&#10;line two  ");
    lines[40] = QStringLiteral("#00ff00 ");
    lines[73] = QStringLiteral(" #ffe0c0");
    lines[106] = QStringLiteral("  Pre&#10;text  ");
    const BackupReading reading = ReadBackupLines(lines);
    ASSERT_TRUE(reading.fields.has_value()) << reading.problem.toStdString();
    const BackupFields& f = *reading.fields;
    EXPECT_EQ(f.txtYear, QStringLiteral("2024"));
    EXPECT_EQ(f.numericBack, QStringLiteral("#000080"));
    EXPECT_EQ(f.headingFont, QStringLiteral("#FFFF00"));
    EXPECT_EQ(f.dayTexts[1], QStringLiteral("  Line one\r\nline two  "));
    EXPECT_EQ(f.fontColors[0], QStringLiteral("#00ff00 "));
    EXPECT_EQ(f.backColors[0], QStringLiteral(" #ffe0c0"));
    EXPECT_EQ(f.txtPre, QStringLiteral("Pre\ntext"));
    EXPECT_FALSE(f.oldLayout);
    EXPECT_EQ(f.footer.txtURL, QStringLiteral("http://club.example/index.htm"));
}

}  // namespace
}  // namespace kalivo::testing
