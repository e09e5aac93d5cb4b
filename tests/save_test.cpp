#include "support/ChildProcess.h"
#include "support/Flow.h"
#include "support/Prompts.h"

#include "month/frmMonth.h"
#include "month_editors/frmAddEvent.h"
#include "month_editors/frmRecur.h"
#include "platform/TextFile.h"
#include "shell/frmData.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace kalivo::testing {
namespace {

// The three files the user saves: the page and the month's backup from the
// output window, the settings from the recurring-events window.
enum class Saved { Page, Backup, Events };

struct SavedFile {
    const char* name;
    Saved which;
};

const SavedFile SavedFiles[] = {
    {"the page", Saved::Page},
    {"the backup file", Saved::Backup},
    {"the recurring-events file", Saved::Events},
};

// More than the file-size limit below for the page and the backup; the month
// page saved before its backup stays within it.
const QString PageText = QStringLiteral("<HTML>\r\n") + QString(100, u'x') + QStringLiteral("\r\n");
const QString MonthPageText = QStringLiteral("month page\r\n");
const QString BackupText =
    QStringLiteral("February\r\n2026\r\n") + QString(100, u'y') + QStringLiteral("\r\n");

// The recurring-events file of a window at its creation values: the daily box
// and text, then each weekly event's seven weekdays, six week boxes and text,
// then the five monthly dates and texts.
QByteArray CreationRecurFile() {
    QByteArray bytes = "0\r\n\r\n";
    for (int event = 0; event < 3; ++event)
        bytes += QByteArray("False\r\n").repeated(7) + QByteArray("0\r\n").repeated(6) + "\r\n";
    return bytes + QByteArray("\r\n").repeated(10);
}

QString NotWritten(const QString& path, const QString& reason) {
    return QStringLiteral(
               "The file %1 could not be written: %2\r\nAny earlier file of that name is unchanged.")
        .arg(path, reason);
}

// A limit on the size of any file the process writes, for as long as the
// object lives, for root as for any user. A write past it raises SIGXFSZ,
// which ends the process unless its start-up ignored the signal; the write
// then fails with "File too large".
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};

// A sync that fails, as a network or FUSE file system may report a write it
// could not complete, for the files written in one folder, for as long as the
// object lives; others (the month's page beside its backup) are synced.
class FailingSync {
public:
    explicit FailingSync(const QString& folder) : previous_(SyncWrittenFile) {
        folder_ = QFile::encodeName(folder) + '/';
        SyncWrittenFile = [](int fd) {
            const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
            char name[4096] = {};
            const ssize_t length = ::readlink(link.constData(), name, sizeof name - 1);
            if (length > 0 && QByteArrayView(name, length).startsWith(folder_)) {
                errno = EIO;
                return -1;
            }
            return ::fsync(fd);
        };
    }
    ~FailingSync() { SyncWrittenFile = previous_; }
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;

private:
    static inline QByteArray folder_;
    int (*previous_)(int);
};

struct Entry {
    mode_t type = 0;  // S_IFREG, S_IFIFO, ... of the name itself; 0: no such name
    dev_t device = 0;
    ino_t inode = 0;
};

Entry entryOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return {};
    return {static_cast<mode_t>(status.st_mode & S_IFMT), status.st_rdev, status.st_ino};
}

class Saving : public FlowTest {
protected:
    // Saves one of the files through its window's Save, the dialog answered
    // with the target; a reason expects the failure's message.
    void save(Saved which, const QString& target, const std::optional<QString>& reason = std::nullopt) {
        QPushButton* button = nullptr;
        switch (which) {
            case Saved::Page: {
                frmData& data = output(QStringLiteral("Back To Year Creation"), PageText);
                desktop.expectSave(target);
                button = data.cmdSave;
                break;
            }
            case Saved::Backup: {
                frmData& data = output(QStringLiteral("Back To Month Creation"), MonthPageText);
                data.setBackupText(BackupText);
                desktop.expectMessage(MonthSaveNotice, MsgIcon::Information);
                desktop.expectSave(pages.filePath(QStringLiteral("month.htm")));
                desktop.expectSave(target);
                button = data.cmdSave;
                break;
            }
            case Saved::Events:
                button = recurWindow().cmdSave;
                desktop.expectSave(target);
                break;
        }
        if (reason) desktop.expectMessage(NotWritten(target, *reason), MsgIcon::Exclamation);
        button->click();
    }

    static QByteArray savedBytes(Saved which) {
        switch (which) {
            case Saved::Page:
                return PageText.toUtf8();
            case Saved::Backup:
                return BackupText.toUtf8();
            case Saved::Events:
                return CreationRecurFile();
        }
        return {};
    }

    frmData& output(const QString& caption, const QString& page) {
        frmData& data = program.form<frmData>();
        data.setPageText(page);
        data.cmdVar->setText(caption);
        data.Show();
        return data;
    }

    // As the user reaches it: the month window names February 2024 and the
    // day-events window opens it with "Add Recurring Events".
    frmRecur& recurWindow() {
        if (!program.isVisible<frmRecur>()) {
            frmMonth& month = program.form<frmMonth>();
            month.cboMonth->setCurrentText(QStringLiteral("February"));
            month.txtYear->setText(QStringLiteral("2024"));
            program.form<frmAddEvent>().Show();
            click(program.form<frmAddEvent>(), QStringLiteral("cmdRecur"));
        }
        return program.form<frmRecur>();
    }

    QTemporaryDir pages;
};

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A save writes a regular file, or the regular file a symbolic link names;
// it never puts a file in the place of a FIFO, a device or a folder, which
// the user is told of, with everything left as it was.
TEST_F(Saving, OnlyARegularFileOrALinkToOneIsWritten) {
    enum class Kind { New, Regular, LinkToRegular, Fifo, LinkToFifo, Device, Folder };
    struct Case {
        const char* name;
        Kind kind;
    };
    const Case cases[] = {
        {"a new name", Kind::New},
        {"an earlier file", Kind::Regular},
        {"a link to a file in another folder", Kind::LinkToRegular},
        {"a FIFO", Kind::Fifo},
        {"a link to a FIFO", Kind::LinkToFifo},
        {"a character device", Kind::Device},
        {"a folder", Kind::Folder},
    };
    for (const SavedFile& saved : SavedFiles) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(saved.name) + ", " + c.name);
            QTemporaryDir folder;
            QTemporaryDir other;
            const QString target = folder.filePath(QStringLiteral("target"));
            const QString linked = other.filePath(QStringLiteral("linked"));
            const QByteArray name = QFile::encodeName(target);
            bool refused = true;
            switch (c.kind) {
                case Kind::New:
                    refused = false;
                    break;
                case Kind::Regular:
                    writeBytes(target, "an earlier and longer file of that name");
                    refused = false;
                    break;
                case Kind::LinkToRegular:
                    writeBytes(linked, "the earlier file the link names");
                    ASSERT_TRUE(QFile::link(linked, target));
                    refused = false;
                    break;
                case Kind::Fifo:
                    ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
                    break;
                case Kind::LinkToFifo:
                    ASSERT_EQ(::mkfifo(QFile::encodeName(linked).constData(), 0600), 0);
                    ASSERT_TRUE(QFile::link(linked, target));
                    break;
                case Kind::Device:
                    // A node of the null device of its own, so that a save that
                    // replaced it would harm nothing; only root may make one.
                    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                        // Another user cannot replace /dev/null itself either.
                        if (::geteuid() == 0) {
                            std::cout
                                << "[ NOTE     ] no device node can be made here; that case is left out\n";
                            continue;
                        }
                        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), target));
                    }
                    break;
                case Kind::Folder:
                    ASSERT_TRUE(QDir().mkdir(target));
                    break;
            }
            const Entry before = entryOf(target);
            const Entry linkedBefore = entryOf(linked);
            const QStringList namesBefore = namesIn(folder.path());
            const QStringList otherBefore = namesIn(other.path());

            save(
                saved.which, target,
                refused ? std::optional<QString>(QStringLiteral("it is not a regular file.")) : std::nullopt);
            desktop.verifyDone();

            if (refused) {
                EXPECT_EQ(entryOf(target).type, before.type);
                EXPECT_EQ(entryOf(target).device, before.device);
                EXPECT_EQ(entryOf(target).inode, before.inode);
                EXPECT_EQ(entryOf(linked).type, linkedBefore.type);
                EXPECT_EQ(entryOf(linked).inode, linkedBefore.inode);
                EXPECT_EQ(namesIn(folder.path()), namesBefore) << "no temporary file is left";
                EXPECT_EQ(namesIn(other.path()), otherBefore) << "no temporary file is left";
            } else if (c.kind == Kind::LinkToRegular) {
                EXPECT_TRUE(QFileInfo(target).isSymLink()) << "the link stays a link";
                EXPECT_EQ(QFileInfo(target).symLinkTarget(), linked);
                EXPECT_EQ(fileBytes(linked), savedBytes(saved.which));
                // Written through a temporary file beside it and renamed in
                // its place, so a failure at any point leaves the earlier one.
                EXPECT_NE(entryOf(linked).inode, linkedBefore.inode);
                EXPECT_EQ(namesIn(folder.path()), namesBefore);
                EXPECT_EQ(namesIn(other.path()), otherBefore);
            } else {
                EXPECT_EQ(entryOf(target).type, static_cast<mode_t>(S_IFREG));
                EXPECT_EQ(fileBytes(target), savedBytes(saved.which));
                EXPECT_EQ(namesIn(folder.path()), QStringList{QStringLiteral("target")});
            }
        }
    }
}

// A write that fails gives the system's reason, with its full stop, and
// leaves an earlier file of that name as it was. Past the file-size limit the
// save runs in a child process set up as the program's start-up sets itself
// up, so a start-up that let the signal end the program fails the case; the
// permission cases run in a child as a plain user, whom permissions bind.
TEST_F(Saving, AFailedWriteGivesTheSystemsReason) {
    enum class Kind { SizeLimit, FileOnTheWay, NoFolder, ReadOnlyFolder, ReadOnlyFile, SyncFails };
    struct Case {
        const char* name;
        Kind kind;
        const char* reason;
    };
    const Case cases[] = {
        // Past the limit after part of the file is written, as on a full disk.
        {"past the file-size limit", Kind::SizeLimit, "File too large."},
        {"a file where the path needs a folder", Kind::FileOnTheWay, "Not a directory."},
        {"a folder that does not exist", Kind::NoFolder, "No such file or directory."},
        {"a folder the user may not write in", Kind::ReadOnlyFolder, "Permission denied."},
        {"an earlier file the user may not write", Kind::ReadOnlyFile, "Permission denied."},
        // All written, but the file system reports an error at the sync.
        {"an error reported at the sync", Kind::SyncFails, "Input/output error."},
    };
    for (const SavedFile& saved : SavedFiles) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(saved.name) + ", " + c.name);
            QTemporaryDir folder;
            QString target = folder.filePath(QStringLiteral("kept"));
            const bool asPlainUser = c.kind == Kind::ReadOnlyFolder || c.kind == Kind::ReadOnlyFile;
            if (asPlainUser) {
                ASSERT_TRUE(GiveToPlainUser(folder.path()));
                ASSERT_TRUE(GiveToPlainUser(pages.path()));
                // The month's page, saved before its backup, from the cases before.
                if (const QString page = pages.filePath(QStringLiteral("month.htm")); QFile::exists(page)) {
                    ASSERT_TRUE(GiveToPlainUser(page));
                }
            }
            switch (c.kind) {
                case Kind::SizeLimit:
                case Kind::SyncFails:
                    writeBytes(target, "earlier");
                    break;
                case Kind::FileOnTheWay:
                    writeBytes(target, "earlier");
                    target = folder.filePath(QStringLiteral("kept/target"));
                    break;
                case Kind::NoFolder:
                    target = folder.filePath(QStringLiteral("missing/target"));
                    break;
                case Kind::ReadOnlyFolder:
                    writeBytes(target, "earlier");
                    ASSERT_TRUE(GiveToPlainUser(target));
                    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
                    break;
                case Kind::ReadOnlyFile:
                    writeBytes(target, "earlier");
                    ASSERT_TRUE(GiveToPlainUser(target));
                    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup));
                    break;
            }
            const auto saving = [&] {
                save(saved.which, target, QString::fromLatin1(c.reason));
                desktop.verifyDone();
                return true;
            };
            if (c.kind == Kind::SizeLimit) {
                const ChildEnd end = RunInChild([&] {
                    LetWritesFailPastTheFileSizeLimit();
                    const FileSizeLimit limit(64);
                    return saving();
                });
                EXPECT_TRUE(end.passed()) << end.describe();
            } else if (asPlainUser) {
                const ChildEnd end = RunInChild(saving, RunAs::PlainUser);
                EXPECT_TRUE(end.passed()) << end.describe();
            } else if (c.kind == Kind::SyncFails) {
                const FailingSync failing(folder.path());
                saving();
            } else {
                saving();
            }
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (c.kind != Kind::NoFolder) {
                EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("kept"))), QByteArray("earlier"));
            }
            EXPECT_EQ(namesIn(folder.path()),
                      c.kind == Kind::NoFolder ? QStringList() : QStringList{QStringLiteral("kept")})
                << "no temporary file is left";
        }
    }
}

// Whether the process ignores the signal, as its status in /proc tells.
std::optional<bool> Ignores(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return std::nullopt;
}

// Whether the process has loaded its window system's plugin, which the
// application object does after the first line of main.
bool HasLoadedPlatformPlugin(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqoffscreen.so");
}

// The program as the user starts it ignores SIGXFSZ from the start of main,
// so that a save past the file-size limit fails with its message rather than
// ending the program. Once it has come as far as loading its platform plugin,
// its status says whether the signal is ignored.
TEST(StartUp, TheProgramIgnoresTheFileSizeSignal) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KALIVO_PROGRAM_DIR "/kalivo"), {});
    ASSERT_TRUE(program.waitForStarted()) << program.errorString().toStdString();
    bool started = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!started && program.state() == QProcess::Running && std::chrono::steady_clock::now() < deadline) {
        started = HasLoadedPlatformPlugin(program.processId());
        if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::optional<bool> ignored = Ignores(program.processId(), SIGXFSZ);
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(started) << "the program did not come as far as its window system";
    EXPECT_EQ(ignored, true);
}

}  // namespace
}  // namespace kalivo::testing
