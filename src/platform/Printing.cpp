/*
 * Prints plain text or an existing document, in both cases through a QTextDocument that is freed
 * once printing returns.
 */
#include "platform/Printing.h"

#include "platform/Controls.h"
#include "platform/TextWrap.h"

#include <QFont>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

#include <memory>

namespace kalivo {

std::unique_ptr<QTextDocument> PlainTextPages(const QString& text, const QFont& font) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    QTextOption option = document->defaultTextOption();
    // The wrap mode depends on the text and is set before the text goes in, so no layout starts
    // with the default mode.
    option.setWrapMode(WrapModeFor(text));
    document->setDefaultTextOption(option);
    document->setPlainText(toEditorText(text));
    return document;
}

void PrintPlainText(QPrinter& printer, const QString& text, const QFont& font) {
    PlainTextPages(text, font)->print(&printer);
}

void PrintDocument(QPrinter& printer, const QTextDocument& document) {
    // A clone made without a parent belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->print(&printer);
}

}  // namespace kalivo
