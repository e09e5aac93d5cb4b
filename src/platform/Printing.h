#pragma once

#include <QString>

#include <memory>

class QFont;
class QPrinter;
class QTextDocument;

namespace kalivo {

// Prints a plain text (its CR LF line breaks kept) in the given font.
void PrintPlainText(QPrinter& printer, const QString& text, const QFont& font);
// The document PrintPlainText prints: the text in the font, its lines wrapped
// as a text box wraps them (WrapModeFor), the mode set before the text.
std::unique_ptr<QTextDocument> PlainTextPages(const QString& text, const QFont& font);

// Prints a formatted document as it stands.
void PrintDocument(QPrinter& printer, const QTextDocument& document);

}  // namespace kalivo
