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

// The largest file the program reads back: far more than the inputs of a page
// or of the recurring events can make.
inline constexpr qint64 MaxReadBytes = 64 * 1024 * 1024;

// Writes a file that the program reads back later (backup, recurring events)
// as WriteTextFile does; a text whose UTF-8 bytes exceed the limit is refused
// before anything is opened, since the import would refuse the file.
bool WriteTextFileToReadBack(const QString& path, const QString& text, QString* reason,
                             qint64 limit = MaxReadBytes);

// The bytes of a text file written by this program or an earlier version of
// it: UTF-8 when the bytes are valid UTF-8 (a byte-order mark is skipped), else
// Windows-1252.
QString DecodeText(QByteArrayView bytes);

// Windows-1252, the code page of the program's earlier Windows versions.
QString DecodeCp1252(QByteArrayView bytes);

// Splits a text into lines at CR LF or a lone LF; a last line without a line
// end still counts, and an empty text has no lines.
QStringList SplitLines(const QString& text);

// Reads a whole regular file of at most `limit` bytes into its lines. Anything
// else (a folder, a FIFO, a device, a socket) is refused without being opened
// for reading, so that a read can never wait for a writer. On failure returns
// false and sets the reason, a phrase that completes "could not be read: ".
bool ReadTextLines(const QString& path, QStringList* lines, QString* reason, qint64 limit = MaxReadBytes);

}  // namespace kalivo
