#pragma once

#include <QString>

#include "platform/RtfReader.h"

class QTextDocument;

namespace kalivo {

// Replaces the document's contents by the paragraphs and runs of an RTF
// document, one block per paragraph. Indents and spacing, given in twips, are
// turned into pixels at 15 twips each.
void fillDocument(QTextDocument& doc, const RtfDocument& rtf);

// Reads an RTF file of at most kMaxRtfFileSize bytes into the document, by
// the rule of every file the program reads: a regular file only, opened
// without waiting. On failure (missing, unreadable, not a regular file or too
// large) the document is left as it was, the reason (a phrase with its full
// stop) goes to *error when given, and the result is false.
inline constexpr qint64 kMaxRtfFileSize = 4 * 1024 * 1024;
bool loadRtfFile(QTextDocument& doc, const QString& path, QString* error);

}  // namespace kalivo
