/*
 * Turns a parsed RTF document into the blocks and character formats of a QTextDocument. Loading
 * reads the whole file first, then parses it, then fills the document, so a failed read changes
 * nothing. Paragraph attributes become block formats and run attributes become character formats.
 */
#include "platform/RichText.h"

#include "platform/TextFile.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace kalivo {

namespace {

// A twip is 1/1440 inch, so this is 96 pixels to the inch. Being a double, it keeps fractions: 100
// twips give 6.67 pixels, not 6.
constexpr double kTwipsPerPixel = 15.0;

Qt::Alignment alignmentOf(RtfAlignment alignment) {
    switch (alignment) {
        case RtfAlignment::Center:
            return Qt::AlignHCenter;
        case RtfAlignment::Right:
            return Qt::AlignRight;
        case RtfAlignment::Justify:
            return Qt::AlignJustify;
        case RtfAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

QTextBlockFormat blockFormatOf(const RtfParagraph& paragraph) {
    QTextBlockFormat format;
    format.setAlignment(alignmentOf(paragraph.alignment));
    format.setLeftMargin(paragraph.leftIndent / kTwipsPerPixel);
    format.setRightMargin(paragraph.rightIndent / kTwipsPerPixel);
    // May be negative: a left indent of 360 with a first line of -360 gives a margin of 24 and an
    // indent of -24, so the first line starts at 0.
    format.setTextIndent(paragraph.firstLineIndent / kTwipsPerPixel);
    format.setTopMargin(paragraph.spaceBefore / kTwipsPerPixel);
    format.setBottomMargin(paragraph.spaceAfter / kTwipsPerPixel);
    return format;
}

QTextCharFormat charFormatOf(const RtfRun& run) {
    QTextCharFormat format;
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setFontUnderline(run.underline);
    // Divided as a double so that odd sizes survive: 21 half-points are 10.5 points.
    format.setFontPointSize(run.halfPoints / 2.0);
    // Without a colour the foreground stays unset and the text takes the default colour of
    // wherever it is drawn.
    if (run.color) format.setForeground(QColor(run.color->red, run.color->green, run.color->blue));
    return format;
}

}  // namespace

void fillDocument(QTextDocument& doc, const RtfDocument& rtf) {
    doc.clear();
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    bool first = true;
    for (const RtfParagraph& paragraph : rtf.paragraphs) {
        const QTextBlockFormat blockFormat = blockFormatOf(paragraph);
        // An empty line takes its height from the size of the text around it.
        const QTextCharFormat markFormat =
            paragraph.runs.isEmpty() ? QTextCharFormat() : charFormatOf(paragraph.runs.constFirst());
        // A cleared document still has one empty block. The first paragraph reformats it;
        // inserting a block instead would leave a blank line at the top.
        if (first) {
            cursor.setBlockFormat(blockFormat);
            cursor.setBlockCharFormat(markFormat);
            first = false;
        } else {
            cursor.insertBlock(blockFormat, markFormat);
        }
        // insertText starts a new block at a line feed, so one block per paragraph relies on runs
        // holding none.
        for (const RtfRun& run : paragraph.runs) cursor.insertText(run.text, charFormatOf(run));
    }
    cursor.endEditBlock();
}

bool loadRtfFile(QTextDocument& doc, const QString& path, QString* error) {
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes, error, kMaxRtfFileSize)) return false;
    fillDocument(doc, parseRtf(bytes));
    return true;
}

}  // namespace kalivo
