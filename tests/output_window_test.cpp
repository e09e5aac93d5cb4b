/*
 * Drives the output window's Save, Copy, Print and Exit buttons and checks the file bytes,
 * clipboard text and printed lines that result. The OutputWindow tests run on a scripted desktop:
 * a test fills the window with showPage, queues the user's dialog answers in the order the dialogs
 * will come, clicks, and then compares. The answers must be queued before the click, because the
 * click runs the whole dialog sequence before it returns. The RealDialogs tests use Qt's own
 * dialogs instead, and a callback acts inside the dialog's event loop. Both fixtures get windows
 * from program, which hands back the same window until it is unloaded, so cases in a loop can
 * share one.
 */
#include "support/DialogUser.h"
#include "support/Fixtures.h"
#include "support/Flow.h"
#include "support/Prompts.h"

#include "generators/frmDay.h"
#include "generators/frmFisYr.h"
#include "generators/frmQtr.h"
#include "generators/frmYr.h"
#include "month/frmMonth.h"

#include "platform/Controls.h"
#include "platform/TextFile.h"
#include "platform/QtDesktop.h"
#include "shell/frmData.h"
#include "shell/frmHelp.h"
#include "shell/frmKalivo.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

namespace kalivo::testing {
namespace {

// Label and pattern alternate between the bars. The tests on the scripted desktop compare this raw
// form, while the real save dialog shows it converted, with "*.*" turned into "*".
const QString PageFilter = QStringLiteral("HTML Files|*.htm|Text Files|*.TXT|All Files|*.*");
const QString BackupFilter = QStringLiteral("Backup File|*.qvb");
// Both bits together make 524290. The tests that check the flags expect this one value for page
// and backup dialogs alike.
constexpr int SaveFlags = 2 | 0x80000;

class OutputWindow : public FlowTest {
protected:
    // The caption decides which save sequence a test must script. With "Back To Month Creation"
    // the save gives a notice, then a page dialog, then a backup dialog; with the year and fiscal
    // year captions used here it gives the page dialog alone. The texts are set before Show, and
    // calling this again replaces what an earlier case left in the window.
    frmData& showPage(const QString& caption, const QString& page, const QString& backup = {}) {
        frmData& data = program.form<frmData>();
        data.setPageText(page);
        data.setBackupText(backup);
        data.cmdVar->setText(caption);
        data.Show();
        return data;
    }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // The file is opened without QIODevice::Text, so the bytes land on disk as given, and it is
    // closed when the local QFile goes out of scope. A failed ASSERT_TRUE leaves just this helper:
    // the test is marked as failed but its body carries on.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // GoogleTest builds a new fixture for each test, so a test starts with an empty folder of its
    // own. The checks that a folder is empty or holds an exact number of files depend on that.
    QTemporaryDir folder;
};

TEST_F(OutputWindow, SaveWritesTheBoxTextWithTheUsersEditsAsUtf8WithCrLf) {
    frmData& data = showPage(QStringLiteral("Back To Year Creation"), QStringLiteral("<HTML>\r\n<BODY>\r\n"));
    // The user edits the page in the box, typing a line and a non-ASCII letter.
    QTextCursor cursor = data.txtData->textCursor();
    // The page ends in CRLF, so the end of the text is an empty last line and the insertion starts
    // there. The cursor is a copy, but it edits the box's own document, so it need not be set
    // back. The "\n" inside the inserted text becomes a line break in the box and must come out as
    // CRLF in the file.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("Caf\u00e9\n</BODY>"));
    // The name is given without an extension on purpose: the file must be written as "page",
    // although the first filter is "*.htm".
    desktop.expectSave(path(QStringLiteral("page")),
                       {.flags = SaveFlags, .filter = PageFilter, .title = QString(), .cancelError = true});
    click(data, QStringLiteral("cmdSave"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("page"))), QByteArray("<HTML>\r\n<BODY>\r\nCaf\xc3\xa9\r\n</BODY>"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("page.htm")))) << "no extension of its own";
}

// A title typed with a line or paragraph separator, or a lone CR, reaches the
// page as typed, and the box shows each as a line break. Save and Copy take
// the page as built until the user changes it in the box, then what the user
// made of it, and the page as built again once every change is undone; Print
// prints what the box shows.
TEST_F(OutputWindow, SaveAndCopyTakeThePageAsBuiltUntilTheUserEditsIt) {
    // Two CRLFs and three other separators make the five lines of "shown". The saved bytes tell
    // the two sources apart: as built, U+2028 stays e2 80 a8, but once the box's text is taken it
    // has become 0d 0a.
    const QString built =
        QStringLiteral("<TITLE>Spring\u2028Schedule</TITLE>\r\n<H1>Ann\u2029Example\rDay</H1>\r\n");
    const QStringList shown{QStringLiteral("<TITLE>Spring"), QStringLiteral("Schedule</TITLE>"),
                            QStringLiteral("<H1>Ann"), QStringLiteral("Example"), QStringLiteral("Day</H1>")};
    struct Case {
        const char* name;
        const char* typed;  // at the end of the page
        bool undone;        // and taken back with Ctrl+Z
        QByteArray saved;
        QStringList printed;  // the page's lines, its number at the foot
    };
    const Case cases[] = {
        {"unchanged", "", false,
         QByteArray("<TITLE>Spring\xe2\x80\xa8Schedule</TITLE>\r\n<H1>Ann\xe2\x80\xa9"
                    "Example\rDay</H1>\r\n"),
         shown + QStringList{QStringLiteral("1")}},
        {"a line typed at the end", "<P>", false,
         QByteArray("<TITLE>Spring\r\nSchedule</TITLE>\r\n<H1>Ann\r\nExample\r\nDay</H1>\r\n<P>"),
         shown + QStringList{QStringLiteral("<P>"), QStringLiteral("1")}},
        {"a line typed and undone", "<P>", true,
         QByteArray("<TITLE>Spring\xe2\x80\xa8Schedule</TITLE>\r\n<H1>Ann\xe2\x80\xa9"
                    "Example\rDay</H1>\r\n"),
         shown + QStringList{QStringLiteral("1")}},
    };
    // The cases share one window, so the order matters: the unchanged case comes after a fresh
    // fill, and the undone case follows one that left real edits, which showPage must have cleared
    // away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmData& data = showPage(QStringLiteral("Back To Year Creation"), built);
        // Typing starts after the last CRLF, so "<P>" stands on a line of its own, both in the
        // saved bytes and in the printed lines.
        data.txtData->moveCursor(QTextCursor::End);
        QTest::keyClicks(data.txtData, QString::fromLatin1(c.typed));
        // Three presses are enough even if each of the three typed characters is its own undo
        // step. If Qt merged them into fewer steps, the presses left over find nothing to undo.
        if (c.undone)
            for (int press = 0; press < 3; ++press)
                QTest::keyClick(data.txtData, Qt::Key_Z, Qt::ControlModifier);
        const QString file = path(QString::fromLatin1(c.name));
        desktop.expectSave(file);
        click(data, QStringLiteral("cmdSave"));
        EXPECT_EQ(fileBytes(file), c.saved);
        click(data, QStringLiteral("cmdCopy"));
        EXPECT_EQ(desktop.clipboard.toUtf8(), c.saved);
        // Emptied for each case, so that the comparison below sees the pages of this print alone:
        // one page with the expected lines.
        desktop.printedPages.clear();
        desktop.expectTextPrinter();
        click(data, QStringLiteral("cmdPrint"));
        EXPECT_EQ(desktop.printedPages, std::vector<QStringList>{c.printed});
    }
}

// Each generator's Create hands its page over as built: a title holding the
// editor's frame marks U+FDD0 and U+FDD1, a line separator and a lone CR is
// saved and copied byte for byte, though the box shows each as a line break.
// Once the user edits the page in the box, Save and Copy take the box's text.
TEST_F(OutputWindow, SaveAndCopyTakeEachGeneratorsPageAsBuiltUntilTheUserEditsIt) {
    const QString title = QStringLiteral("a\uFDD0b\uFDD1c\u2028d\re");
    // The literal is cut after each escape because a hex escape takes in every hex digit that
    // follows: written in one piece, "\x90b" would be read as a single, too large escape.
    const QByteArray titleBytes(
        "a\xef\xb7\x90"
        "b\xef\xb7\x91"
        "c\xe2\x80\xa8"
        "d\re");
    // Four separators stand between five letters, and each one becomes a CRLF when the text is
    // read back from the box.
    const QByteArray titleShown("a\r\nb\r\nc\r\nd\r\ne");
    struct Case {
        const char* what;
        std::function<void(Program&)> create;
        // The page as built: a fixture under the title typed, or, where no
        // fixture fits, the part of the page that holds the title.
        const char* fixture;
        // The text that stands for the title in the fixture. It is swapped for the test's title
        // wherever it occurs, so the comparison holds only if the fixture has this text nowhere
        // but in places the title fills. With "1998", a year printed elsewhere in the page would
        // be replaced as well.
        const char* fixtureTitle;
        QByteArray part;
    };
    // Each case types the title last, just before it creates the page, so nothing that the year,
    // month or quarter choice may put into the box can replace it.
    const auto setTitle = [title](QLineEdit* box) { box->setText(title); };
    const Case cases[] = {
        {"single day",
         [&](Program& p) {
             frmDay& day = p.form<frmDay>();
             day.Show();
             setTitle(day.txtTitle);
             day.cmdCreate->click();
         },
         "day/full_html.htm",
         "Wednesday, June 10, 1998",
         {}},
        {"quarter",
         [&](Program& p) {
             frmQtr& quarter = p.form<frmQtr>();
             quarter.Show();
             quarter.txtYear->setText(QStringLiteral("1998"));
             quarter.optSQ2->click();
             setTitle(quarter.txtTitle);
             quarter.cmdCreate->click();
         },
         "quarter/q2-html.htm",
         "1998",
         {}},
        {"year",
         [&](Program& p) {
             frmYr& year = p.form<frmYr>();
             year.Show();
             year.txtYr->setText(QStringLiteral("1998"));
             setTitle(year.txtTitle);
             year.cmdCreate->click();
         },
         "period/year-1998.htm",
         "1998",
         {}},
        {"fiscal year",
         [&](Program& p) {
             frmFisYr& fiscal = p.form<frmFisYr>();
             fiscal.Show();
             fiscal.txtFisYr->setText(QStringLiteral("1998"));
             setTitle(fiscal.txtTitle);
             fiscal.cmdCreate->click();
         },
         "period/fiscal-1998.htm",
         "Fiscal Year 1998 - 1999",
         {}},
        {"month",
         [&](Program& p) {
             frmMonth& month = p.form<frmMonth>();
             month.Show();
             month.cboMonth->setCurrentText(QStringLiteral("March"));
             month.txtYear->setText(QStringLiteral("2024"));
             setTitle(month.txtTitle);
             month.cmdMake->click();
         },
         nullptr, nullptr, QByteArray("<TITLE>") + titleBytes + "</TITLE>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.create(program);
        frmData& data = program.form<frmData>();
        ASSERT_TRUE(data.isVisible());
        const bool monthPage = c.fixture == nullptr;
        // Saves under the given name, then copies, and returns the saved bytes. A month page needs
        // three answers: the notice, the page's path, and a cancel for the backup dialog, so that
        // only the page is written. The copy is compared with the file on both calls, before and
        // after the edit.
        const auto save = [&](const QString& name) {
            if (monthPage) {
                desktop.expectMessage(MonthSaveNotice, MsgIcon::Information);
                desktop.expectSave(path(name));
                desktop.expectSave(std::nullopt);
            } else {
                desktop.expectSave(path(name));
            }
            click(data, QStringLiteral("cmdSave"));
            desktop.verifyDone();
            click(data, QStringLiteral("cmdCopy"));
            EXPECT_EQ(desktop.clipboard.toUtf8(), fileBytes(path(name))) << "Copy takes what Save writes";
            return fileBytes(path(name));
        };
        // This save has to come before any typing, since the first change in the box switches Save
        // and Copy over to the box's text.
        const QByteArray asBuilt = save(QStringLiteral("built"));
        const QByteArray fixture =
            monthPage ? QByteArray() : fixtureText(QString::fromLatin1(c.fixture)).toUtf8();
        if (monthPage) {
            EXPECT_TRUE(asBuilt.contains(c.part)) << asBuilt.left(300).toStdString();
        } else {
            // The replacement is done in a copy, because QByteArray::replace changes the array it
            // is called on and the untouched fixture is needed again for the edited page.
            EXPECT_EQ(asBuilt, QByteArray(fixture).replace(c.fixtureTitle, titleBytes));
        }

        data.txtData->moveCursor(QTextCursor::End);
        QTest::keyClicks(data.txtData, QStringLiteral("<P>"));
        const QByteArray edited = save(QStringLiteral("edited"));
        if (monthPage) {
            EXPECT_TRUE(edited.contains(QByteArray("<TITLE>") + titleShown + "</TITLE>"));
            EXPECT_TRUE(edited.endsWith("\r\n<P>"));
        } else {
            // Apart from the title and the typed "<P>", the page must pass through the box
            // unchanged, so the fixture's other line ends must already be CRLF.
            EXPECT_EQ(edited, QByteArray(fixture).replace(c.fixtureTitle, titleShown) + "<P>");
        }
        // Exit unloads the output window. Left open, it would satisfy the next case's visibility
        // check even if that generator's Create showed nothing.
        click(data, QStringLiteral("cmdExit"));
    }
}

TEST_F(OutputWindow, SaveOverAnExistingFileReplacesIt) {
    // The old text has 34 bytes and the new one 5, so a write that did not cut the file short
    // would leave a visible tail.
    writeFile(QStringLiteral("old.htm"), "an older and much longer page text");
    frmData& data = showPage(QStringLiteral("Back To Fiscal Year Creation"), QStringLiteral("new\r\n"));
    // Asking before overwriting is the dialog's part, set by its flag 2.
    desktop.expectSave(path(QStringLiteral("old.htm")), {.flags = SaveFlags});
    click(data, QStringLiteral("cmdSave"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("old.htm"))), QByteArray("new\r\n"));
}

TEST_F(OutputWindow, CancelWritesNothing) {
    frmData& data = showPage(QStringLiteral("Back To Year Creation"), QStringLiteral("page\r\n"));
    desktop.expectSave(std::nullopt);
    click(data, QStringLiteral("cmdSave"));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(OutputWindow, MonthPageSavesThePageAndThenTheBackupText) {
    frmData& data = showPage(QStringLiteral("Back To Month Creation"), QStringLiteral("month page\r\n"),
                             QStringLiteral("February\r\n2026\r\n"));
    // The edit goes into the page alone. The backup file must still hold the text given to
    // showPage, which shows that the two are saved from separate sources.
    data.txtData->moveCursor(QTextCursor::Start);
    QTest::keyClicks(data.txtData, QStringLiteral("edited "));
    desktop.expectMessage(MonthSaveNotice, MsgIcon::Information);
    desktop.expectSave(path(QStringLiteral("feb.htm")),
                       {.flags = SaveFlags, .filter = PageFilter, .title = QStringLiteral("Save File As"),
                        .cancelError = true});
    desktop.expectSave(path(QStringLiteral("feb.qvb")),
                       {.flags = SaveFlags, .filter = BackupFilter, .title = QStringLiteral("Save Backup File As"),
                        .cancelError = true});
    click(data, QStringLiteral("cmdSave"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("feb.htm"))), QByteArray("edited month page\r\n"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("feb.qvb"))), QByteArray("February\r\n2026\r\n"));
}

// The backup is written as it was built: its hidden editor would turn a
// U+2028 or U+2029 into a line break of its own.
TEST_F(OutputWindow, TheBackupFileHoldsTheBackupTextAsBuilt) {
    frmData& data = showPage(QStringLiteral("Back To Month Creation"), QStringLiteral("month page\r\n"),
                             QStringLiteral("Spring\u2028Schedule\r\nAnn\u2029Example\r\n"));
    desktop.expectMessage(MonthSaveNotice, MsgIcon::Information);
    desktop.expectSave(path(QStringLiteral("m.htm")));
    desktop.expectSave(path(QStringLiteral("m.qvb")));
    click(data, QStringLiteral("cmdSave"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("m.qvb"))), QByteArray("Spring\xe2\x80\xa8"
                                                                   "Schedule\r\nAnn\xe2\x80\xa9"
                                                                   "Example\r\n"));
}

// A backup that the import would refuse as too large is not written at all,
// and the user is told before anything is written.
TEST_F(OutputWindow, ABackupLargerThanTheImportReadsIsRefusedBeforeWriting) {
    writeFile(QStringLiteral("kept.qvb"), "earlier backup");
    frmData& data = showPage(QStringLiteral("Back To Month Creation"), QStringLiteral("month page\r\n"));
    // 64 MiB and one byte: lines of 1000 bytes, the last one shorter.
    QString large;
    const QString line = QString(998, u'x') + QStringLiteral("\r\n");
    // The limit is 67108864 bytes, so the loop adds 67108 full lines, 67108000 bytes, and leaves
    // 864 for the last line.
    for (qint64 bytes = 0; bytes + 1000 <= MaxReadBytes; bytes += 1000) large += line;
    // 863 letters and one accented letter are 864 characters but 865 bytes in UTF-8. The whole
    // text is thus exactly 67108864 characters and 67108865 bytes: a check that counted characters
    // would let it through, and only one that counts encoded bytes refuses it.
    large += QString(MaxReadBytes % 1000 - 1, u'x') + QStringLiteral("\u00e9");
    data.setBackupText(large);
    desktop.expectMessage(MonthSaveNotice, MsgIcon::Information);
    desktop.expectSave(path(QStringLiteral("m.htm")));
    desktop.expectSave(path(QStringLiteral("kept.qvb")));
    desktop.expectMessage(
        QStringLiteral("The file %1 could not be written: it would be 67108865 bytes, more than "
                       "the 67108864 bytes that Kalivo reads back.\r\nAny earlier file of that "
                       "name is unchanged.")
            .arg(path(QStringLiteral("kept.qvb"))),
        MsgIcon::Exclamation);
    click(data, QStringLiteral("cmdSave"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("kept.qvb"))), QByteArray("earlier backup"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("m.htm"))), QByteArray("month page\r\n"));
    // The two files are the page and the earlier backup.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

TEST_F(OutputWindow, CancelInTheBackupDialogLeavesThePageWritten) {
    frmData& data = showPage(QStringLiteral("Back To Month Creation"), QStringLiteral("month page\r\n"),
                             QStringLiteral("backup\r\n"));
    desktop.expectMessage(MonthSaveNotice, MsgIcon::Information);
    desktop.expectSave(path(QStringLiteral("m.htm")));
    desktop.expectSave(std::nullopt);
    click(data, QStringLiteral("cmdSave"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("m.htm"))), QByteArray("month page\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(OutputWindow, CancelInTheMonthPageDialogSkipsTheBackupDialog) {
    frmData& data = showPage(QStringLiteral("Back To Month Creation"), QStringLiteral("month page\r\n"));
    desktop.expectMessage(MonthSaveNotice, MsgIcon::Information);
    desktop.expectSave(std::nullopt);
    click(data, QStringLiteral("cmdSave"));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(OutputWindow, CopyPutsTheWholeTextOnTheClipboardEvenWithASelection) {
    frmData& data = showPage(QStringLiteral("Back To Year Creation"), QStringLiteral("one\r\ntwo\r\n"));
    QTextCursor cursor = data.txtData->textCursor();
    // Selects the first two characters, "on". Copy must ignore the selection, unlike Print, which
    // prints just the selected text.
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    data.txtData->setTextCursor(cursor);
    click(data, QStringLiteral("cmdCopy"));
    EXPECT_EQ(desktop.clipboard, QStringLiteral("one\r\ntwo\r\n"));
    EXPECT_EQ(desktop.clipboardWrites, 1);
}

// The number of pages Qt's PDF writer put into a file.
int pdfPages(const QString& path) {
    // The line end belongs to the search text: without it "/Type /Pages", the node of the page
    // tree, would be counted too. A page followed by CRLF is counted once, by the second search.
    const QByteArray bytes = fileBytes(path);
    return static_cast<int>(bytes.count("/Type /Page\n")) + static_cast<int>(bytes.count("/Type /Page\r"));
}

TEST_F(OutputWindow, PrintWithoutASelectionPrintsTheWholePage) {
    QString page;
    for (int line = 1; line <= 200; ++line) page += QStringLiteral("line %1\r\n").arg(line);
    frmData& data = showPage(QStringLiteral("Back To Year Creation"), page);
    // Without a selection the dialog is expected with flags 264, and with one, in the next test,
    // with 265. The number of pages depends on font and paper, so the check is just for more than
    // one.
    desktop.expectPrinter(path(QStringLiteral("all.pdf")), {.flags = 264});
    click(data, QStringLiteral("cmdPrint"));
    EXPECT_GT(pdfPages(path(QStringLiteral("all.pdf"))), 1);
}

TEST_F(OutputWindow, PrintWithASelectionPrintsOnlyTheSelection) {
    QString page;
    for (int line = 1; line <= 200; ++line) page += QStringLiteral("line %1\r\n").arg(line);
    frmData& data = showPage(QStringLiteral("Back To Year Creation"), page);
    QTextCursor cursor = data.txtData->textCursor();
    cursor.setPosition(7);
    cursor.setPosition(20, QTextCursor::KeepAnchor);
    data.txtData->setTextCursor(cursor);
    desktop.expectTextPrinter({.flags = 265});
    click(data, QStringLiteral("cmdPrint"));
    // One page: the two selected lines and the page's number.
    const std::vector<QStringList> pages{
        {QStringLiteral("line 2"), QStringLiteral("line 3"), QStringLiteral("1")}};
    EXPECT_EQ(desktop.printedPages, pages);
}

TEST_F(OutputWindow, CancelInThePrinterDialogPrintsNothing) {
    frmData& data = showPage(QStringLiteral("Back To Year Creation"), QStringLiteral("page\r\n"));
    desktop.expectPrinter(std::nullopt);
    click(data, QStringLiteral("cmdPrint"));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The program's own desktop, with Qt's real dialogs: a timer inside a
// dialog's event loop plays the user's part.
class RealDialogs : public ::testing::Test {
protected:
    RealDialogs() { program.HelpFolders = {QStringLiteral(KALIVO_RESOURCES_DIR)}; }
    // No event loop runs between tests, so windows waiting for deleteLater are destroyed here,
    // while program and desktop still exist.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    frmData& showPage(const QString& caption) {
        frmData& data = program.form<frmData>();
        data.setPageText(QStringLiteral("<HTML>\r\n"));
        data.cmdVar->setText(caption);
        data.Show();
        QCoreApplication::processEvents();
        return data;
    }

    // Declared before program, which is constructed with a reference to it. Members are destroyed
    // in reverse order, so the desktop also outlives the program.
    QtDesktop desktop;
    Program program{desktop};
};

TEST_F(RealDialogs, AWindowUnloadedWhileItsDialogIsOpenGoesOnlyAfterTheDialog) {
    struct Case {
        const char* name;
        const char* caption;
        bool fromHelp;       // the help window opened from the output window owns the dialog
        const char* button;  // opens the dialog
    };
    const Case cases[] = {
        {"the page's save dialog", "Back To Year Creation", false, "cmdSave"},
        {"the month notice, then the save dialog", "Back To Month Creation", false, "cmdSave"},
        {"the output window's printer dialog", "Back To Year Creation", false, "cmdPrint"},
        {"the help window's printer dialog", "Back To Year Creation", true, "cmdPrint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmData& data = showPage(QString::fromLatin1(c.caption));
        Form* owner = &data;
        if (c.fromHelp) {
            data.cmdHelp->click();
            owner = &program.form<frmHelp>();
            QCoreApplication::processEvents();
        }
        // A QPointer turns null when its object is destroyed, so the checks below can ask whether
        // the window still exists without touching freed memory.
        QPointer<Form> ownerLeft(owner);
        QPointer<QPushButton> exit = owner->findChild<QPushButton*>(QStringLiteral("cmdExit"));
        int dialogs = 0;
        bool exited = false;
        // The first dialog's turn unloads its window through its Exit button;
        // every dialog is then cancelled.
        clickWhileDialogsRun(owner->findChild<QPushButton*>(QString::fromLatin1(c.button)),
                             [&](QWidget& dialog) {
                                 // The month case brings up more than one dialog, and the callback
                                 // runs for each. Exit may be clicked only in the first turn,
                                 // because the window is unloaded after that.
                                 if (!exited) {
                                     exited = true;
                                     ASSERT_TRUE(exit);
                                     exit->click();
                                     EXPECT_FALSE(program.isLoaded<frmData>());
                                     // When the help window owns the dialog, its Exit has to
                                     // unload both windows. In the other cases help was not
                                     // opened, and this merely confirms it.
                                     EXPECT_FALSE(program.isLoaded<frmHelp>());
                                 }
                                 ++dialogs;
                                 dialog.close();
                             });
        EXPECT_TRUE(exited);
        EXPECT_GE(dialogs, 1);
        EXPECT_TRUE(program.isVisible<frmKalivo>());
        EXPECT_TRUE(ownerLeft) << "kept while its handler ran";
        // Delivers the postponed deletion by hand. It has to come after the check that the window
        // was kept, since this call is what destroys it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ownerLeft) << "destroyed once the handler has returned";
    }
}

// "All Files" lists the names without a dot, as pages are often saved here.
TEST_F(RealDialogs, TheSaveDialogsAllFilesListsNamesWithoutADot) {
    QTemporaryDir folder;
    for (const char* name : {"calendar", "page.htm"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    frmData& data = showPage(QStringLiteral("Back To Year Creation"));
    QStringList filters;
    QString chosen;
    bool loaded = false;
    QStringList listed;
    clickWhileDialogsRun(data.cmdSave, [&](QWidget& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(dialog, nullptr) << "the first dialog is " << shown.metaObject()->className();
        filters = dialog->nameFilters();
        dialog->selectNameFilter(QStringLiteral("All Files (*)"));
        chosen = dialog->selectedNameFilter();
        // The dialog lists a folder as its file-system model reads it, in the
        // background; the model says when it has read one.
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        QEventLoop wait;
        // Connected before setDirectory, so that the signal cannot be missed. Other folders, such
        // as the one the dialog opened in, are reported through the same signal and are passed
        // over.
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &wait, [&](const QString& read) {
            if (QDir(read) != QDir(folder.path())) return;
            loaded = true;
            wait.quit();
        });
        QTimer::singleShot(10000, &wait, &QEventLoop::quit);
        dialog->setDirectory(folder.path());
        // The folder may already have been read during setDirectory. The quit would then have come
        // before the loop started, and exec would sit until the 10 second timer ended it.
        if (!loaded) wait.exec();
        ASSERT_TRUE(loaded) << "the folder was not read within 10 s";
        const QModelIndex root = model->index(folder.path());
        for (int row = 0; row < model->rowCount(root); ++row)
            listed << model->fileName(model->index(row, 0, root));
        dialog->reject();
    });
    EXPECT_EQ(filters, (QStringList{QStringLiteral("HTML Files (*.htm)"),
                                    QStringLiteral("Text Files (*.TXT)"), QStringLiteral("All Files (*)")}));
    EXPECT_EQ(chosen, QStringLiteral("All Files (*)"));
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("calendar"), QStringLiteral("page.htm")}));
}

// Without a printer the dialog prints to a file: it proposes kalivo.pdf in
// the working folder, so that its OK prints at the first try.
TEST_F(RealDialogs, WithoutAPrinterTheFirstPrintToAFileWorks) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    QTemporaryDir folder;
    // The temporary folder may be reached through a symbolic link, while the working folder's path
    // is reported with links resolved. The canonical path makes the two comparable.
    const QString expected = QFileInfo(folder.path()).canonicalFilePath() + QStringLiteral("/kalivo.pdf");
    // A named object, so it lasts until the test ends. It must exist before Print is clicked,
    // because the proposed file name comes from the working folder.
    const WorkingFolder here(folder.path());
    frmData& data = showPage(QStringLiteral("Back To Year Creation"));
    QString proposed;
    int shown = 0;
    clickWhileDialogsRun(data.cmdPrint, [&](QWidget& dialog) {
        // One dialog must be enough: a further one, such as an error message or a question, fails
        // the test and is named by its title.
        ASSERT_EQ(++shown, 1) << "a second dialog: " << dialog.windowTitle().toStdString();
        auto* box = qobject_cast<QPrintDialog*>(&dialog);
        ASSERT_NE(box, nullptr) << "the first dialog is " << dialog.metaObject()->className();
        proposed = box->printer()->outputFileName();
        box->accept();
    });
    EXPECT_EQ(proposed, expected);
    EXPECT_TRUE(fileBytes(expected).startsWith("%PDF")) << "printed to the file proposed";
}

}  // namespace
}  // namespace kalivo::testing
