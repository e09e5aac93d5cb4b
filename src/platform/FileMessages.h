#pragma once

#include <QString>
#include <QStringList>

namespace kalivo {

class Program;

// Reading and writing the program's text files with the user told of every
// failure in the same words: an exclamation message naming the file and the
// system's reason. Each returns false when it said something.

// Writes the file through a temporary one, so an earlier file survives a failure.
bool SaveTextFileOrSay(Program& program, const QString& path, const QString& text);

// The same for a file the program reads back (backup, recurring events): one
// larger than the import reads is refused before anything is written.
bool SaveFileToReadBackOrSay(Program& program, const QString& path, const QString& text);

bool ReadTextLinesOrSay(Program& program, const QString& path, QStringList* lines);

// Tells the user the file is not of the kind expected ("a Kalivo backup file")
// and why, and that nothing was imported.
void SayNotAFileOfKind(Program& program, const QString& path, const QString& kind, const QString& problem);

}  // namespace kalivo
