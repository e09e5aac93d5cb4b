#include "support/Fifo.h"
#include "support/Flow.h"
#include "support/Prompts.h"

#include "month/frmMonth.h"
#include "month_editors/PictureBox.h"
#include "month_editors/frmAddEvent.h"
#include "month_editors/frmFooter.h"
#include "month_editors/frmRecur.h"
#include "shell/frmData.h"
#include "shell/frmHelp.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>

#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace kalivo::testing {
namespace {

void clickOn(QWidget& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// Every reader of a file the user names, driven as the user drives it: the
// file is named (in an open dialog, or by being the help document) and the
// step that reads it is taken. Each puts a value of its own in place first
// and tells whether it is still there.
struct Reader {
    const char* name;
    const char* fileName;  // the name the file is given in its folder
    bool text;             // read whole, as a text (not a picture)
    // The message the refusal gives, with the path and the reason.
    QString (*message)(const QString& path, const QString& reason);
    MsgIcon icon;
    // The reason a file larger than the reader reads gets.
    const char* tooLarge;
    void (*prepare)(Program&);
    // Scripts the steps up to the read, with the file at the path, and takes them.
    void (*read)(Program&, ScriptedDesktop&, const QString& path, const QString& message, MsgIcon icon);
    bool (*unchanged)(Program&);
};

QString NotRead(const QString& path, const QString& reason) {
    return QStringLiteral("The file %1 could not be read: %2").arg(path, reason);
}

QString NotAPicture(const QString& path, const QString& reason) {
    return QStringLiteral("The file %1 could not be loaded as a picture: %2").arg(path, reason);
}

QString NoHelp(const QString& path, const QString& reason) {
    return QStringLiteral("The help document %1 could not be opened: %2").arg(path, reason);
}

frmRecur& recurWindow(Program& program) {
    frmMonth& month = program.form<frmMonth>();
    month.cboMonth->setCurrentText(QStringLiteral("February"));
    month.txtYear->setText(QStringLiteral("2024"));
    program.form<frmAddEvent>().Show();
    clickOn(program.form<frmAddEvent>(), "cmdRecur");
    return program.form<frmRecur>();
}

const Reader Readers[] = {
    {"the backup import", "x.qvb", true, NotRead, MsgIcon::Exclamation, "it is larger than 67108864 bytes.",
     [](Program& program) { program.form<frmMonth>().txtTitle->setText(QStringLiteral("Mine")); },
     [](Program& program, ScriptedDesktop& desktop, const QString& path, const QString& message,
        MsgIcon icon) {
         desktop.expectMessage(BackupImportNotice, MsgIcon::Information);
         desktop.expectOpen(path);
         desktop.expectMessage(message, icon);
         clickOn(program.form<frmMonth>(), "cmdRestore");
     },
     [](Program& program) {
         return program.form<frmMonth>().txtTitle->text() == QStringLiteral("Mine") &&
                !program.isLoaded<frmAddEvent>();
     }},
    {"the recurring-events import", "x.rec", true, NotRead, MsgIcon::Exclamation,
     "it is larger than 67108864 bytes.",
     [](Program& program) { recurWindow(program).txtRecDay->setText(QStringLiteral("  Walk")); },
     [](Program& program, ScriptedDesktop& desktop, const QString& path, const QString& message,
        MsgIcon icon) {
         desktop.expectOpen(path);
         desktop.expectMessage(message, icon);
         clickOn(program.form<frmRecur>(), "cmdImport");
     },
     [](Program& program) { return program.form<frmRecur>().txtRecDay->text() == QStringLiteral("  Walk"); }},
    {"the month's background picker", "x.png", false, NotAPicture, MsgIcon::Exclamation, nullptr,
     [](Program& program) { program.form<frmMonth>().txtBckGrnd->setText(QStringLiteral("kept.png")); },
     [](Program& program, ScriptedDesktop& desktop, const QString& path, const QString& message,
        MsgIcon icon) {
         desktop.expectOpen(path);
         desktop.expectMessage(message, icon);
         clickOn(program.form<frmMonth>(), "cmdAddBkgrnd");
     },
     [](Program& program) {
         return program.form<frmMonth>().txtBckGrnd->text() == QStringLiteral("kept.png");
     }},
    {"the month's graphic picker", "x.gif", false, NotAPicture, MsgIcon::Exclamation, nullptr,
     [](Program& program) { program.form<frmMonth>().txtGraphic->setText(QStringLiteral("kept.gif")); },
     [](Program& program, ScriptedDesktop& desktop, const QString& path, const QString& message,
        MsgIcon icon) {
         desktop.expectOpen(path);
         desktop.expectMessage(message, icon);
         clickOn(program.form<frmMonth>(), "cmdGraphic");
     },
     [](Program& program) {
         return program.form<frmMonth>().txtGraphic->text() == QStringLiteral("kept.gif") &&
                !program.form<frmMonth>().picGraph->hasPicture();
     }},
    {"the footer's back-button picker", "x.jpg", false, NotAPicture, MsgIcon::Exclamation, nullptr,
     [](Program& program) { program.form<frmFooter>().txtBB->setText(QStringLiteral("kept.jpg")); },
     [](Program& program, ScriptedDesktop& desktop, const QString& path, const QString& message,
        MsgIcon icon) {
         desktop.expectOpen(path);
         desktop.expectMessage(message, icon);
         clickOn(program.form<frmFooter>(), "cmdBB");
     },
     [](Program& program) { return program.form<frmFooter>().txtBB->text() == QStringLiteral("kept.jpg"); }},
    {"the help window", "hilfe.rtf", true, NoHelp, MsgIcon::Information, "it is larger than 4194304 bytes.",
     [](Program& program) {
         frmData& data = program.form<frmData>();
         data.cmdVar->setText(QStringLiteral("Back To Year Creation"));
         data.Show();
     },
     [](Program& program, ScriptedDesktop& desktop, const QString&, const QString& message, MsgIcon icon) {
         desktop.expectMessage(message, icon);
         clickOn(program.form<frmData>(), "cmdHelp");
     },
     [](Program& program) {
         frmHelp& help = program.form<frmHelp>();
         return help.isVisible() && help.txtHelp->toPlainText().isEmpty();
     }},
};

// One case of a file, made in a fresh folder under the reader's name, read
// in a fresh run through the reader's own step.
class Reading : public ::testing::Test {
protected:
    // Reads the file through the reader, checks the refusal's message and
    // that nothing changed; tells whether the read waited in a FIFO's open.
    bool expectRefused(const Reader& reader, const QString& path, const QString& reason,
                       const Fifo* fifo = nullptr) {
        ScriptedDesktop desktop;
        Program program(desktop);
        program.HelpFolders = {QFileInfo(path).path()};
        reader.prepare(program);
        const auto step = [&] {
            reader.read(program, desktop, path, reader.message(path, reason), reader.icon);
        };
        const bool waited = fifo && fifo->waitedIn(step);
        if (!fifo) step();
        EXPECT_FALSE(waited) << "the FIFO was opened for reading";
        desktop.verifyDone();
        EXPECT_TRUE(reader.unchanged(program)) << "what the reader writes after a read is unchanged";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return waited;
    }
};

// Every file the program reads is a regular file, and anything else is refused
// without blocking and without being read: opening a FIFO for reading waits for
// a writer for good, a device such as /dev/zero never ends, and a socket cannot
// be opened at all (which would give another reason).
TEST_F(Reading, EveryReaderRefusesWhatIsNotARegularFileWithoutWaiting) {
    enum class Kind { Folder, Fifo, LinkToFifo, Socket, Zero, Null };
    struct Case {
        const char* name;
        Kind kind;
    };
    const Case cases[] = {
        {"a folder", Kind::Folder},
        {"a FIFO", Kind::Fifo},
        {"a link to a FIFO", Kind::LinkToFifo},
        {"a socket", Kind::Socket},
        {"a link to /dev/zero", Kind::Zero},
        {"a link to /dev/null", Kind::Null},
    };
    for (const Reader& reader : Readers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + ", " + c.name);
            QTemporaryDir folder;
            const QString path = folder.filePath(QString::fromLatin1(reader.fileName));
            const QString elsewhere = folder.filePath(QStringLiteral("fifo elsewhere"));
            std::optional<Fifo> fifo;
            std::optional<SocketFile> socket;
            switch (c.kind) {
                case Kind::Folder:
                    ASSERT_TRUE(QDir().mkdir(path));
                    break;
                case Kind::Fifo:
                    fifo.emplace(path);
                    ASSERT_TRUE(fifo->made());
                    break;
                case Kind::LinkToFifo:
                    fifo.emplace(elsewhere);
                    ASSERT_TRUE(fifo->made());
                    ASSERT_TRUE(QFile::link(elsewhere, path));
                    break;
                case Kind::Socket:
                    socket.emplace(path);
                    ASSERT_TRUE(socket->made());
                    break;
                case Kind::Zero:
                    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
                    break;
                case Kind::Null:
                    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path));
                    break;
            }
            // A reader that waited has failed; every further FIFO would wait
            // out the watchdog too and take the test past its time limit.
            if (expectRefused(reader, path, QStringLiteral("it is not a regular file."),
                              fifo ? &*fifo : nullptr))
                return;
        }
    }
}

// What a regular file gives is checked as it is read: a file larger than the
// reader reads is refused by its size before any memory is taken for it (a
// sparse file of 4 TiB takes no room on the disk), and a read that fails gives
// the system's reason rather than an empty file. /proc/self/mem is a regular
// file of size 0 whose first page cannot be read.
TEST_F(Reading, ATextReaderRefusesAFileTooLargeOrThatCannotBeRead) {
    for (const Reader& reader : Readers) {
        if (!reader.text) continue;
        SCOPED_TRACE(reader.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QString::fromLatin1(reader.fileName));
        {
            SCOPED_TRACE("a sparse file of 4 TiB");
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0);
            const bool sized = ::ftruncate(fd, off_t(4) << 40) == 0;
            ::close(fd);
            if (!sized) GTEST_SKIP() << "this file system holds no sparse file of 4 TiB";
            expectRefused(reader, path, QString::fromLatin1(reader.tooLarge));
            ASSERT_TRUE(QFile::remove(path));
        }
        {
            SCOPED_TRACE("a file whose read fails");
            ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path));
            expectRefused(reader, path, QStringLiteral("Input/output error."));
        }
    }
}

// An empty file is no picture; the message says so rather than the format
// reader's guess.
TEST_F(Reading, AnEmptyPictureFileIsRefusedAsEmpty) {
    for (const Reader& reader : Readers) {
        if (reader.text) continue;
        SCOPED_TRACE(reader.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QString::fromLatin1(reader.fileName));
        QFile empty(path);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        expectRefused(reader, path, QStringLiteral("it is empty."));
    }
}

}  // namespace
}  // namespace kalivo::testing
