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

}  // namespace kalivo
