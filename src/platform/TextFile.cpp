#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalivo {

namespace {

constexpr QLatin1StringView NotRegular{"it is not a regular file."};

// Only a regular file, or a name that does not exist yet, is written: a file
// put in the place of a FIFO or a device (/dev/null) would replace it. A name
// is followed through its symbolic links; a link to a regular file stays a
// link, and the save writes its target.
bool TargetProblem(const QString& path, QString* reason) {
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            *reason = NotRegular;
            return true;
        }
        // The temporary file is renamed over the target whatever the target
        // allows, so a file the user may not write is refused here, with the
        // system's reason.
        if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0) return false;
        *reason = WithFullStop(qt_error_string(errno));
        return true;
    }
    // No file of that name (or a link to none): the save makes it.
    if (errno == ENOENT) return false;
    *reason = WithFullStop(qt_error_string(errno));
    return true;
}

// The temporary file lies beside the target (QSaveFile follows the links),
// so replacing the target at the end is one rename on the same file system.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* reason) {
    QString why;
    const auto fail = [&](const QString& what) {
        if (reason) *reason = WithFullStop(what);
        return false;
    };
    if (TargetProblem(path, &why)) return fail(why);
    QSaveFile file(path);
    // Unbuffered: a buffered file writes at commit, and a write that fails
    // there part of the way is not noticed, so a cut file would replace the
    // earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
    // A write that stops part of the way (a full disk, the file-size limit)
    // returns the bytes it wrote and no reason; writing the rest again fails
    // at once with the system's reason.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0) {
            why = file.errorString();
            file.cancelWriting();
            return fail(why);
        }
        written += now;
    }
    if (SyncWrittenFile(int(file.handle())) != 0) {
        why = qt_error_string(errno);
        file.cancelWriting();
        return fail(why);
    }
    // The name may stand for something else by now.
    if (TargetProblem(path, &why)) {
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

QString LargerThan(qint64 limit) {
    return QStringLiteral("it is larger than %1 bytes.").arg(limit);
}

}  // namespace

int (*SyncWrittenFile)(int fd) = ::fsync;

void LetWritesFailPastTheFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

QString WithFullStop(const QString& why) {
    return why.endsWith(u'.') ? why : why + u'.';
}

bool WriteTextFile(const QString& path, const QString& text, QString* reason) {
    return WriteBytes(path, text.toUtf8(), reason);
}

bool WriteTextFileToReadBack(const QString& path, const QString& text, QString* reason, qint64 limit) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > limit) {
        if (reason)
            *reason = QStringLiteral("it would be %1 bytes, more than the %2 bytes that Kalivo reads back.")
                          .arg(bytes.size())
                          .arg(limit);
        return false;
    }
    return WriteBytes(path, bytes, reason);
}

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned
// bytes there map to the C1 controls of the same value.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QString DecodeCp1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(Cp1252High[byte - 0x80]) : QChar(byte));
    }
    return text;
}

QString DecodeText(QByteArrayView bytes) {
    QByteArrayView rest = bytes;
    if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
    QString text;
    text.reserve(rest.size());
    // Line by line, so that one byte of another code page in one line leaves
    // the others as they are. A line feed is the same byte in both.
    while (!rest.isEmpty()) {
        const auto* feed =
            static_cast<const char*>(std::memchr(rest.data(), '\n', static_cast<size_t>(rest.size())));
        const qsizetype length = feed ? feed - rest.data() + 1 : rest.size();
        const QByteArrayView line = rest.first(length);
        // The mark at the start of the file is skipped above; one in a line
        // belongs to its text.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString decoded = utf8.decode(line);
        text += utf8.hasError() ? DecodeCp1252(line) : decoded;
        rest = rest.sliced(length);
    }
    return text;
}

bool LooksLikeUtf16(const QStringList& lines) {
    if (lines.isEmpty()) return false;
    const QString& first = lines.first();
    return first.startsWith(u"\u00FF\u00FE") || first.startsWith(u"\u00FE\u00FF") || first.contains(QChar(0));
}

QStringList SplitLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty() && (text.isEmpty() || text.endsWith(u'\n')))
        lines.removeLast();
    return lines;
}

namespace {

bool Fail(QString* reason, const QString& why) {
    if (reason) *reason = WithFullStop(why);
    return false;
}

}  // namespace

namespace {

// Opens the name without waiting, in case it stands for a FIFO by now, and
// checks what was opened before anything is read from it.
int OpenWithoutWaiting(const QString& path, qint64* size, QString* reason) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Fail(reason, qt_error_string(errno));
        return -1;
    }
    struct stat status {};
    QString problem;
    if (::fstat(fd, &status) != 0)
        problem = qt_error_string(errno);
    else if (!S_ISREG(status.st_mode))
        problem = NotRegular;
    if (!problem.isEmpty()) {
        ::close(fd);
        Fail(reason, problem);
        return -1;
    }
    *size = status.st_size;
    return fd;
}

// Opening a FIFO for reading waits until someone writes to it, opening a
// device may set it going, and a socket cannot be opened at all: only a name
// that stands for a regular file is opened.
bool NameIsNoRegularFile(const QString& path, QString* reason) {
    if (const QFileInfo info(path); info.exists() && !info.isFile()) return !Fail(reason, NotRegular);
    return false;
}

}  // namespace

bool ReadRegularFile(const QString& path, QByteArray* bytes, QString* reason, qint64 limit) {
    qint64 size = 0;
    const int fd = OpenWithoutWaiting(path, &size, reason);
    if (fd < 0) return false;
    QByteArray read;
    QString problem;
    if (size > limit) {
        problem = LargerThan(limit);
    } else {
        read.reserve(static_cast<qsizetype>(size));
        char buffer[16 * 1024];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) problem = qt_error_string(errno);
            if (got <= 0) break;
            read.append(buffer, got);
            // The file may have grown since it was measured, and some files,
            // such as those of /proc, give more than their size says.
            if (read.size() > limit) {
                problem = LargerThan(limit);
                break;
            }
        }
    }
    ::close(fd);
    if (!problem.isEmpty()) return Fail(reason, problem);
    *bytes = std::move(read);
    return true;
}

bool ReadWholeFile(const QString& path, QByteArray* bytes, QString* reason, qint64 limit) {
    if (NameIsNoRegularFile(path, reason)) return false;
    return ReadRegularFile(path, bytes, reason, limit);
}

int OpenRegularFile(const QString& path, qint64* size, QString* reason) {
    if (NameIsNoRegularFile(path, reason)) return -1;
    return OpenWithoutWaiting(path, size, reason);
}

bool ReadTextLines(const QString& path, QStringList* lines, QString* reason, qint64 limit) {
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes, reason, limit)) return false;
    *lines = SplitLines(DecodeText(bytes));
    return true;
}

}  // namespace kalivo
