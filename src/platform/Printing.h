#pragma once

#include <QString>

class QFont;
class QPrinter;
class QTextDocument;

namespace kalivo {

// Prints a plain text (its CR LF line breaks kept) in the given font.
void PrintPlainText(QPrinter& printer, const QString& text, const QFont& font);

// Prints a formatted document as it stands.
void PrintDocument(QPrinter& printer, const QTextDocument& document);

}  // namespace kalivo
