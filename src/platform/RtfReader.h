#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace kalivo {

// A colour of the document's colour table. Kept apart from QColor so that the
// reader needs Qt Core only.
struct RtfColor {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const RtfColor&, const RtfColor&) = default;
};

// A stretch of text with one set of character attributes. A line break inside a
// paragraph (\line) is held as U+2028, the character QTextDocument uses for it;
// the text holds no CR, LF or other C0 control character but the tab.
struct RtfRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
    std::optional<RtfColor> color;  // empty: the reader's default colour
};

enum class RtfAlignment { Left, Center, Right, Justify };

// One paragraph with the paragraph attributes in effect at its end. Indents
// and spacing are in twips, as the document writes them; the first-line indent
// may be negative (a hanging indent, as bulleted paragraphs use).
struct RtfParagraph {
    QList<RtfRun> runs;
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;

    QString text() const;
};

struct RtfDocument {
    QList<RtfParagraph> paragraphs;

    // The paragraphs joined with "\n", line breaks inside them shown as "\n"
    // too, as QTextDocument::toPlainText() gives them.
    QString plainText() const;
};

// Reads RTF into paragraphs and runs. Any input is accepted and read in time
// linear in its size: unbalanced braces, binary junk, huge numbers and deep
// nesting never make it fail, and text outside skipped destinations is kept.
// A UTF-8 byte-order mark and blanks before "{\rtf" are skipped. Bytes above
// ASCII, written as \'hh or as they are, take the document's code page where it
// is one of one byte a character that keeps ASCII, else Windows-1252. Input
// that does not begin with "{\rtf" is taken as plain text, UTF-8 when valid,
// else Windows-1252, one paragraph per line.
RtfDocument parseRtf(QByteArrayView bytes);

}  // namespace kalivo
