/*
 * Turns parsed RTF into the blocks and character formats of a QTextDocument. loadRtfFile reads the
 * file within its size limit and hands the bytes on only when nothing has failed; fillDocument
 * then clears the document and writes it anew, paragraph by paragraph, through one cursor.
 */
#include "platform/RichText.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace kalivo {

namespace {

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
    // A negative value gives a hanging first line: -360 twips become -24 pixels, measured from the
    // left margin.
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
    // Divided as a double, so that odd sizes keep their half: 25 gives 12.5 points.
    format.setFontPointSize(run.halfPoints / 2.0);
    // A run without a colour sets no foreground and shows in the document's default text colour.
    if (run.color) format.setForeground(QColor(run.color->red, run.color->green, run.color->blue));
    return format;
}

}  // namespace

void fillDocument(QTextDocument& doc, const RtfDocument& rtf) {
    doc.clear();
    QTextCursor cursor(&doc);
    // Groups the insertions into one edit, so the document is not laid out again after each of
    // them.
    cursor.beginEditBlock();
    bool first = true;
    for (const RtfParagraph& paragraph : rtf.paragraphs) {
        const QTextBlockFormat blockFormat = blockFormatOf(paragraph);
        // An empty line takes its height from the size of the text around it.
        const QTextCharFormat markFormat =
            paragraph.runs.isEmpty() ? QTextCharFormat() : charFormatOf(paragraph.runs.constFirst());
        // A cleared document still has one empty block. The first paragraph takes it over;
        // inserting a block instead would leave a blank line at the top.
        if (first) {
            cursor.setBlockFormat(blockFormat);
            cursor.setBlockCharFormat(markFormat);
            first = false;
        } else {
            cursor.insertBlock(blockFormat, markFormat);
        }
        for (const RtfRun& run : paragraph.runs) cursor.insertText(run.text, charFormatOf(run));
    }
    cursor.endEditBlock();
}

bool loadRtfFile(QTextDocument& doc, const QString& path, QString* error) {
    QFile file(path);
    const auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
    // One byte more than allowed is asked for, which tells a file of exactly the limit from a
    // larger one without reading the rest.
    const QByteArray bytes = file.read(kMaxRtfFileSize + 1);
    if (file.error() != QFileDevice::NoError) return fail(file.errorString());
    if (bytes.size() > kMaxRtfFileSize)
        return fail(QStringLiteral("The file is larger than %1 MiB.").arg(kMaxRtfFileSize / (1024 * 1024)));
    fillDocument(doc, parseRtf(bytes));
    return true;
}

}  // namespace kalivo
