#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kalivo {

// Writes the text as UTF-8, exactly as given (the texts carry their own CR LF),
// through a temporary file that replaces the target only when all is written,
// so a failed write leaves an earlier file as it was. Only a regular file, a
// symbolic link to one (which stays a link; its target is written) or a name
// that does not exist yet is written; anything else (a folder, a FIFO, a
// device) is refused and left alone. On failure returns false and sets the
// reason, a phrase with its full stop that completes "could not be written: ".
bool WriteTextFile(const QString& path, const QString& text, QString* reason);

// Makes the written bytes durable before the temporary file replaces the
// target (fsync). Some file systems (network, FUSE, quotas) report a write
// error only here, and QSaveFile's commit does not look at it. It is a
// variable so that a test can make it fail: no file system at hand fails a
// sync on demand.
extern int (*SyncWrittenFile)(int fd);

// Sets the process up for writing files: a write past the file-size limit
// (RLIMIT_FSIZE) then fails with "File too large", which a save reports,
// instead of ending the program with SIGXFSZ. main calls it first.
void LetWritesFailPastTheFileSizeLimit();

// The system's reasons come without a full stop ("Permission denied"), Qt's
// some with one; every reason the messages give ends with exactly one.
QString WithFullStop(const QString& why);

// The largest file the program reads back: far more than the inputs of a page
// or of the recurring events can make.
inline constexpr qint64 MaxReadBytes = 64 * 1024 * 1024;

// Writes a file that the program reads back later (backup, recurring events)
// as WriteTextFile does; a text whose UTF-8 bytes exceed the limit is refused
// before anything is opened, since the import would refuse the file.
bool WriteTextFileToReadBack(const QString& path, const QString& text, QString* reason,
                             qint64 limit = MaxReadBytes);

// The bytes of a text file written by this program or an earlier version of
// it, decoded line by line: a line (up to and with its line feed) that is valid
// UTF-8 as UTF-8, any other as Windows-1252, so that one stray byte changes
// only its own line. A UTF-8 byte-order mark at the start is skipped.
QString DecodeText(QByteArrayView bytes);

// Whether lines decoded by DecodeText came from a UTF-16 file, which it does
// not decode: the first line begins with a UTF-16 byte-order mark (read as
// "\u00FF\u00FE" or "\u00FE\u00FF") or holds the zero bytes of its characters.
bool LooksLikeUtf16(const QStringList& lines);

// Windows-1252, the code page of the program's earlier Windows versions.
QString DecodeCp1252(QByteArrayView bytes);

// Splits a text into lines at CR LF or a lone LF; a last line without a line
// end still counts, and an empty text has no lines.
QStringList SplitLines(const QString& text);

// Reads a whole regular file of at most `limit` bytes into its lines. Anything
// else (a folder, a FIFO, a device, a socket) is refused without being opened
// for reading, so that a read can never wait for a writer. On failure returns
// false and sets the reason, a phrase with its full stop that completes
// "could not be read: ".
bool ReadTextLines(const QString& path, QStringList* lines, QString* reason, qint64 limit = MaxReadBytes);

// The reading step of ReadTextLines once the name has been checked: opens it
// without waiting and takes its bytes only when what was opened is a regular
// file, stopping as soon as it gives more than `limit` bytes. By itself it
// still refuses what the name may have become since it was checked.
bool ReadRegularFile(const QString& path, QByteArray* bytes, QString* reason, qint64 limit = MaxReadBytes);

// The whole of a regular file of at most `limit` bytes, as ReadTextLines
// reads it, for a reader of bytes (the help document).
bool ReadWholeFile(const QString& path, QByteArray* bytes, QString* reason, qint64 limit);

// Opens a regular file for reading, by the same rule as ReadTextLines: the
// name is checked first, so a device or a socket is never opened; it is
// opened without waiting and what was opened is checked again. Gives the
// descriptor (closed on exec) and its size, or -1 and the reason, a phrase
// with its full stop. The caller closes the descriptor.
int OpenRegularFile(const QString& path, qint64* size, QString* reason);

}  // namespace kalivo
