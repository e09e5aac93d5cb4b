#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kalivo {

// Writes the text as UTF-8, exactly as given (the texts carry their own CR LF),
// through a temporary file that replaces the target only when all is written,
// so a failed write leaves an earlier file as it was. On failure returns false
// and sets the reason.
bool WriteTextFile(const QString& path, const QString& text, QString* reason);

// The largest file the program reads back.
inline constexpr qint64 MaxReadBytes = 1024 * 1024;

// The bytes of a text file written by this program or an earlier version of
// it: UTF-8 when the bytes are valid UTF-8 (a byte-order mark is skipped), else
// Windows-1252.
QString DecodeText(QByteArrayView bytes);

// Windows-1252, the code page of the program's earlier Windows versions.
QString DecodeCp1252(QByteArrayView bytes);

// Splits a text into lines at CR LF or a lone LF; a last line without a line
// end still counts, and an empty text has no lines.
QStringList SplitLines(const QString& text);

// Reads a whole file of at most MaxReadBytes into its lines. On failure returns
// false and sets the reason.
bool ReadTextLines(const QString& path, QStringList* lines, QString* reason);

}  // namespace kalivo
