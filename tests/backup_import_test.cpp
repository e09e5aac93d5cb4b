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
        desktop.expectMessage(BackupImportNotice, MsgIcon::Information);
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

    void expectRecurOffer(MsgResult answer) { kalivo::testing::expectRecurOffer(desktop, answer); }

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

// Kalivo writes 118 lines (108 up to version 2.5); an editor may add blank
// lines after them, which are not read. Blank lines inside the layout are
// values: an empty footer takes its lines 111 to 118 even when they are blank.
TEST_F(BackupImport, BlankLinesAddedAfterTheLastLineAreNotRead) {
    const struct {
        const char* name;
        int layout;
        QStringList added;
    } cases[] = {
        {"one empty line", 118, {QString()}},
        {"blanks, a tab and empty lines", 118, {QStringLiteral("   "), QStringLiteral("\t"), QString()}},
        {"an older file with an empty line", 108, {QString()}},
        {"an older file with nine blank lines", 108, QStringList(9, QStringLiteral(" "))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name) + QStringLiteral(".qvb"),
                                   Joined(FixtureLines().mid(0, c.layout) + c.added));
        frmFooter& footer = program.form<frmFooter>();
        footer.txtFrame->setText(QStringLiteral("kept"));
        expectStart(path);
        if (c.layout == 108)
            desktop.expectMessage(
                QStringLiteral("A file generated with Kalivo 2.5 or earlier has been imported."),
                MsgIcon::None);
        expectRecurOffer(MsgResult::No);
        import();
        desktop.verifyDone();
        EXPECT_EQ(month().txtPost->Text(), QStringLiteral("<I><B>All meetings start at 7 pm.</B></I>"));
        EXPECT_EQ(footer.txtFrame->text(), c.layout == 118 ? QStringLiteral("main") : QStringLiteral("kept"));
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
        {"117 lines", [] { return Joined(FixtureLines().mid(0, 117)); },
         QStringLiteral(
             "it has 117 lines where 118 (or 108 from version 2.5 and earlier) are expected, so it "
             "may have been cut short.")},
        {"112 lines", [] { return Joined(FixtureLines().mid(0, 112)); },
         QStringLiteral(
             "it has 112 lines where 118 (or 108 from version 2.5 and earlier) are expected, so it "
             "may have been cut short.")},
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
        // Kalivo's own files of the other kind.
        {"a recurring events file",
         [] { return fileBytes(QStringLiteral(KALIVO_FIXTURES_DIR "/month/club.rec")); },
         QStringLiteral("it is a Kalivo recurring events file, which the recurring events window imports.")},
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
    std::vector<std::pair<QString, QString>> contents;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        contents.emplace_back(box->objectName(), box->text());
    for (const QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>())
        contents.emplace_back(box->objectName(), box->toPlainText());
    for (const QComboBox* box : window.findChildren<QComboBox*>())
        contents.emplace_back(box->objectName(), box->currentText());
    for (const QLabel* label : window.findChildren<QLabel*>())
        contents.emplace_back(label->objectName(), label->text());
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
    frmFooter& footer = program.form<frmFooter>();
    footer.txtURL->setText(QStringLiteral("http://mine.example/"));
    footer.txtFrame->setText(QStringLiteral("right"));
    footer.txtII->setText(QStringLiteral("Bea"));
    frmAddEvent& events = program.form<frmAddEvent>();
    events.Text[3]->setText(QStringLiteral("Dentist"));
    frmColor& colors = program.form<frmColor>();
    colors.txtClr[4]->setText(QStringLiteral("#00FF00"));
    colors.SlotPreview(4);
    const auto before =
        std::make_tuple(Contents(window), Contents(footer), Contents(events), Contents(colors));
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

// Values with line breaks of every kind, in one-line boxes (typed or pasted)
// and in multi-line ones: the backup keeps each value on its line, and a fresh
// run that imports it makes the same page and the same backup again.
TEST_F(BackupImport, ABackupWithLineBreaksInItsValuesComesBackTheSameInAFreshRun) {
    const auto makeAndSave = [this](Program& run, ScriptedDesktop& screen, const QString& pagePath,
                                    const QString& backupPath) {
        click(run.form<frmMonth>(), QStringLiteral("cmdMake"));
        screen.expectMessage(
            QStringLiteral(
                "Please note that any changes manually made to the calendar in this screen WILL NOT "
                "be saved to the backup file!  Please make any changes you wish to be saved on the "
                "previous screens."),
            MsgIcon::Information);
        screen.expectSave(pagePath);
        screen.expectSave(backupPath);
        click(run.form<frmData>(), QStringLiteral("cmdSave"));
        screen.verifyDone();
    };

    frmMonth& window = month();
    window.Show();
    window.cboMonth->setCurrentText(QStringLiteral("March"));
    window.txtYear->setText(QStringLiteral("2024"));
    window.txtTitle->setText(QStringLiteral("Spring\u2028Schedule"));
    window.txtPre->setText(QStringLiteral("Club dates\r\nfor March"));
    window.txtPost->setText(QStringLiteral("Doors open\u2029at 7 & close &#10; late"));
    window.txtGrWd->setText(QStringLiteral(" 120"));
    window.txtGrHt->setText(QStringLiteral(" 45"));
    click(window, QStringLiteral("cmdFooter"));
    frmFooter& footer = program.form<frmFooter>();
    footer.txtURL->setText(QStringLiteral("http://club.example/"));
    footer.txtII->setText(QStringLiteral("Ann\r\nExample"));
    footer.txtPhone->setText(QStringLiteral("555\u2029-0142"));
    footer.txtEMail->setText(QStringLiteral("ann@club.example\r"));
    footer.txtFrame->setText(QStringLiteral("main"));
    click(footer, QStringLiteral("cmdOK"));
    frmAddEvent& events = program.form<frmAddEvent>();
    events.Text[0]->setText(QStringLiteral("Club night\rlate"));
    events.Text[11]->setText(QStringLiteral("Board meeting<BR>\r\nRoom 4"));

    const QString page = folder.filePath(QStringLiteral("march.htm"));
    const QString backup = folder.filePath(QStringLiteral("march.qvb"));
    makeAndSave(program, desktop, page, backup);
    const QByteArray saved = fileBytes(backup);
    QStringList lines = QString::fromUtf8(saved).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.takeLast(), QString());
    ASSERT_EQ(lines.size(), 118);
    const std::pair<int, const char*> written[] = {
        {3, "Spring&#8232;Schedule"},
        {10, "Club night&#13;&#10;late"},
        {21, "Board meeting<BR>&#13;&#10;Room 4"},
        {41, "#000000"},
        {107, "Club dates&#13;&#10;for March"},
        {108, "Doors open&#13;&#10;at 7 & close &#38;#10; late"},
        {109, "120"},
        {111, "http://club.example/"},
        {115, "Ann&#13;&#10;Example"},
        {116, "555&#8233;-0142"},
        {117, "ann@club.example&#13;"},
        {118, "main"},
    };
    for (const auto& [n, text] : written) EXPECT_EQ(lines[n - 1], QString::fromUtf8(text)) << "line " << n;

    ScriptedDesktop screen;
    Program fresh{screen};
    frmMonth& again = fresh.form<frmMonth>();
    again.Show();
    screen.expectMessage(BackupImportNotice, MsgIcon::Information);
    screen.expectOpen(backup);
    kalivo::testing::expectRecurOffer(screen, MsgResult::No);
    click(again, QStringLiteral("cmdRestore"));
    screen.verifyDone();
    EXPECT_EQ(again.txtTitle->text(), QStringLiteral("Spring\u2028Schedule"));
    EXPECT_EQ(again.txtPost->Text(), QStringLiteral("Doors open\r\nat 7 & close &#10; late"));
    EXPECT_EQ(fresh.form<frmFooter>().txtII->text(), QStringLiteral("Ann\r\nExample"));
    EXPECT_EQ(fresh.form<frmFooter>().txtPhone->text(), QStringLiteral("555\u2029-0142"));
    EXPECT_EQ(fresh.form<frmFooter>().txtFrame->text(), QStringLiteral("main"));
    EXPECT_EQ(fresh.form<frmAddEvent>().Text[11]->Text(), QStringLiteral("Board meeting<BR>\r\nRoom 4"));
    // The footer switch is not in the file: the user turns it on again.
    click(again, QStringLiteral("cmdFooter"));
    click(fresh.form<frmFooter>(), QStringLiteral("cmdOK"));

    const QString page2 = folder.filePath(QStringLiteral("march-again.htm"));
    const QString backup2 = folder.filePath(QStringLiteral("march-again.qvb"));
    makeAndSave(fresh, screen, page2, backup2);
    EXPECT_EQ(fileBytes(backup2), saved);
    EXPECT_EQ(fileBytes(page2), fileBytes(page));
    EXPECT_FALSE(fileBytes(page).isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    const auto lineBox = [&values](int n, std::function<QLineEdit*(Program&)> box) {
        values.push_back({n, false, [box](Program& run, const QString& v) { box(run)->setText(v); },
                          [box](Program& run) { return box(run)->text(); }});
    };
    const auto textBox = [&values](int n, std::function<TextBox*(Program&)> box) {
        values.push_back({n, true, [box](Program& run, const QString& v) { box(run)->setText(v); },
                          [box](Program& run) { return box(run)->Text(); }});
    };
    lineBox(3, [](Program& run) { return run.form<frmMonth>().txtTitle; });
    lineBox(4, [](Program& run) { return run.form<frmMonth>().txtBckGrnd; });
    lineBox(5, [](Program& run) { return run.form<frmMonth>().txtGraphic; });
    for (int day = 1; day <= 31; ++day)
        textBox(9 + day, [day](Program& run) {
            return run.form<frmAddEvent>().Text[static_cast<std::size_t>(day - 1)];
        });
    textBox(107, [](Program& run) { return run.form<frmMonth>().txtPre; });
    textBox(108, [](Program& run) { return run.form<frmMonth>().txtPost; });
    lineBox(109, [](Program& run) { return run.form<frmMonth>().txtGrWd; });
    lineBox(110, [](Program& run) { return run.form<frmMonth>().txtGrHt; });
    lineBox(111, [](Program& run) { return run.form<frmFooter>().txtURL; });
    lineBox(112, [](Program& run) { return run.form<frmFooter>().txtBB; });
    lineBox(113, [](Program& run) { return run.form<frmFooter>().txtBBHT; });
    lineBox(114, [](Program& run) { return run.form<frmFooter>().txtBBWd; });
    lineBox(115, [](Program& run) { return run.form<frmFooter>().txtII; });
    lineBox(116, [](Program& run) { return run.form<frmFooter>().txtPhone; });
    lineBox(117, [](Program& run) { return run.form<frmFooter>().txtEMail; });
    lineBox(118, [](Program& run) { return run.form<frmFooter>().txtFrame; });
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
        makeAndSave(again, screen, folder.filePath(QStringLiteral("%1-again.htm").arg(round)), backupAgain);
        EXPECT_EQ(fileBytes(backupAgain), saved);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The size boxes take any text, and editors add a line at the end of a file:
// a backup that Kalivo wrote is read all the same.
TEST_F(BackupImport, ABackupWithTypedSizesAndALineAddedByAnEditorIsRead) {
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
        QFile file(backup);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("\r\n");
    }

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
    const auto field = [](const BackupFields& f, int n) -> QString {
        if (n >= 10 && n <= 40) return f.dayTexts[static_cast<std::size_t>(n - 10)];
        switch (n) {
            case 1:
                return f.cboMonth;
            case 2:
                return f.txtYear;
            case 3:
                return f.txtTitle;
            case 4:
                return f.txtBckGrnd;
            case 5:
                return f.txtGraphic;
            case 107:
                return f.txtPre;
            case 108:
                return f.txtPost;
            case 109:
                return f.txtGrWd;
            case 110:
                return f.txtGrHt;
            case 111:
                return f.footer.txtURL;
            case 112:
                return f.footer.txtBB;
            case 113:
                return f.footer.txtBBHT;
            case 114:
                return f.footer.txtBBWd;
            case 115:
                return f.footer.txtII;
            case 116:
                return f.footer.txtPhone;
            case 117:
                return f.footer.txtEMail;
            case 118:
                return f.footer.txtFrame;
            default:
                return QStringLiteral("(no such value)");
        }
    };
    std::vector<int> textLines{1, 2, 3, 4, 5};
    for (int n = 10; n <= 40; ++n) textLines.push_back(n);
    for (int n = 107; n <= 118; ++n) textLines.push_back(n);
    for (const int n : textLines) {
        QStringList lines = FixtureLines();
        lines[n - 1] = QStringLiteral("one&#13;&#10;two&#8232;three &#38;#");
        const BackupReading reading = ReadBackupLines(lines);
        ASSERT_TRUE(reading.fields.has_value()) << reading.problem.toStdString();
        EXPECT_EQ(field(*reading.fields, n), QStringLiteral("one\r\ntwo\u2028three &#")) << "line " << n;
    }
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
