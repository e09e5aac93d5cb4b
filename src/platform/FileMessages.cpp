/*
 * Puts a message to the user between a failed file operation and the caller: each wrapper hands a
 * local string to the text-file function for the reason, returns true silently on success, and
 * otherwise shows one message box through Program and returns false. A caller that gets false just
 * stops; a message of its own would tell the user twice.
 */
#include "platform/FileMessages.h"

#include "platform/Program.h"
#include "platform/TextFile.h"

namespace kalivo {

namespace {

void SayNotWritten(Program& program, const QString& path, const QString& reason) {
    // One arg call fills both placeholders, so a path that itself contains %2 is not filled in
    // again.
    program.MsgBox(QStringLiteral("The file %1 could not be written: %2\r\nAny earlier file of that name is unchanged.")
                       .arg(path, reason),
                   MsgButtons::OK, MsgIcon::Exclamation);
}

}  // namespace

bool SaveTextFileOrSay(Program& program, const QString& path, const QString& text) {
    QString reason;
    if (WriteTextFile(path, text, &reason)) return true;
    SayNotWritten(program, path, reason);
    return false;
}

bool SaveFileToReadBackOrSay(Program& program, const QString& path, const QString& text) {
    QString reason;
    if (WriteTextFileToReadBack(path, text, &reason)) return true;
    SayNotWritten(program, path, reason);
    return false;
}

bool ReadTextLinesOrSay(Program& program, const QString& path, QStringList* lines) {
    QString reason;
    if (ReadTextLines(path, lines, &reason)) return true;
    program.MsgBox(QStringLiteral("The file %1 could not be read: %2").arg(path, reason), MsgButtons::OK,
                   MsgIcon::Exclamation);
    return false;
}

void SayNotAFileOfKind(Program& program, const QString& path, const QString& kind, const QString& problem) {
    program.MsgBox(QStringLiteral("The file %1 is not %2: %3\r\nNothing has been imported.").arg(path, kind, problem),
                   MsgButtons::OK, MsgIcon::Exclamation);
}

}  // namespace kalivo
