/*
 * Checks an RTF reader by feeding it short byte strings and comparing the paragraphs, runs and
 * plain text that come back. Most inputs go through a small wrapper around parseRtf; the
 * formatting tests then look up a run by a word it contains. Two later tests carry the result on
 * into a QTextDocument, once from a parsed value and once from files on disk, and the last one
 * reads the help text the program ships with. The tests share no state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/RichText.h"
#include "platform/RtfReader.h"

using namespace kalivo;
using namespace std::literals;
using namespace Qt::StringLiterals;

namespace {

// The length travels with the pointer, so a NUL byte inside the input reaches the reader. That
// holds only if the caller's view spans the NUL: a plain literal turned into a view ends at the
// first one, hence the s suffix on inputs that contain it.
RtfDocument parse(std::string_view bytes) {
    return parseRtf(QByteArrayView(bytes.data(), bytes.size()));
}

// The first run whose text holds the needle; fails the test when there is none.
RtfRun runWith(const RtfDocument& doc, const QString& needle) {
    // Searches in document order and by substring, so a needle must not also occur in an earlier
    // run. The run is returned by value and stays valid after the document is gone.
    for (const RtfParagraph& paragraph : doc.paragraphs)
        for (const RtfRun& run : paragraph.runs)
            if (run.text.contains(needle)) return run;
    // A non-fatal failure, since the fatal macros cannot be used in a function that returns a
    // value. The caller goes on with a default run, so its own checks may fail as well.
    ADD_FAILURE() << "no run holds " << needle.toStdString();
    return {};
}

std::string repeated(std::string_view piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

}  // namespace

TEST(RtfReader, GivesThePlainTextOfEachDocument) {
    struct Case {
        const char* name;
        // A std::string rather than a char pointer, so that rows with NUL bytes keep their full
        // length. Some literals below are split in two because a hex escape swallows every hex
        // digit after it: \x02 followed directly by b would be read as a single escape.
        std::string input;
        QString text;
    };
    const Case cases[] = {
        {"paragraphs and line breaks", "{\\rtf1 one\\par two\\line three\\par}", u"one\ntwo\nthree"_s},
        {"source line ends carry no meaning", "{\\rtf1 al\r\npha\r\n\\par beta}", u"alpha\nbeta"_s},
        {"backslash before a line end ends the paragraph", "{\\rtf1 a\\\nb}", u"a\nb"_s},
        {"empty paragraphs between others stay", "{\\rtf1 a\\par\\par b\\par}", u"a\n\nb"_s},
        {"nested groups", "{\\rtf1 a{b{c{d}e}f}g}", u"abcdefg"_s},
        {"tab and special symbols", "{\\rtf1 a\\tab b\\~c\\_d\\-e \\{\\}\\\\ \\bullet\\emdash}",
         u"a\tb\u00A0c\u2011d\u00ADe {}\\ \u2022\u2014"_s},
        {"Windows-1252 characters", "{\\rtf1\\ansi caf\\'e9 \\'80 \\'93q\\'94}",
         u"caf\u00E9 \u20AC \u201Cq\u201D"_s},
        {"code page named by the document", "{\\rtf1\\ansi\\ansicpg1251 \\'e9\\'f2}", u"\u0439\u0442"_s},
        {"Unicode with its one-character fallback", "{\\rtf1 \\u8364?5}", u"\u20AC5"_s},
        {"Unicode with a hex fallback", "{\\rtf1 \\u8364\\'80x}", u"\u20ACx"_s},
        {"Unicode with a two-character fallback", "{\\rtf1\\uc2 \\u8364 abc}", u"\u20ACc"_s},
        {"Unicode without fallback", "{\\rtf1\\uc0 \\u8364 x}", u"\u20ACx"_s},
        {"negative Unicode values", "{\\rtf1 \\u-15032?\\u-4064?}", u"\uC548\uF020"_s},
        {"fallback skipping stops at a group end", "{\\rtf1\\uc3 {\\u8364 a}bc}", u"\u20ACbc"_s},
        {"font table, style sheet and info are skipped",
         "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}{\\stylesheet{\\s0 Normal;}}"
         "{\\info{\\title Secret}{\\author Ann}}body}",
         u"body"_s},
        {"pictures, objects, headers and footers are skipped",
         "{\\rtf1 a{\\pict\\pngblip 89504e47}b{\\object{\\objdata 0102}}c{\\header head}{\\footer foot}d}",
         u"abcd"_s},
        {"ignorable destinations are skipped",
         "{\\rtf1 a{\\*\\generator Writer 1.0;}{\\*\\unknownword x{y}z}b}", u"ab"_s},
        {"field instructions are skipped, their result shown",
         "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}}}", u"shown"_s},
        {"binary data is skipped, braces inside it too", "{\\rtf1 a{\\pict\\bin4 }{{{}b\\bin3 }}}c}",
         u"abc"_s},
        {"binary data longer than the input", "{\\rtf1 a\\bin999999 xyz}", u"a"_s},
        {"too many closing braces", "{\\rtf1 a}}} b}", u"a b"_s},
        {"closing braces missing", "{\\rtf1 {\\b bold {\\i more", u"bold more"_s},
        {"huge numbers", "{\\rtf1\\fs99999999999 big\\u99999999999?\\li-99999999999 x}", u"big\uFFFDx"_s},
        {"cut-off hex at the end", "{\\rtf1 a\\'4", u"a"_s},
        {"stray backslash at the end", "{\\rtf1 a\\", u"a"_s},
        {"control bytes in the text are dropped",
         "{\\rtf1 a\x01\x02"
         "b\\'00\\'0dc}"s,
         u"abc"_s},
        {"empty input", "", QString()},
        {"only the header", "{\\rtf1}", QString()},
        {"not RTF: UTF-8 text, one paragraph per line",
         "Gr\xC3\xBC\xC3\x9F"
         "e\r\nzwei\ndrei\rvier\r\n",
         u"Gr\u00FC\u00DFe\nzwei\ndrei\nvier"_s},
        {"not RTF: Windows-1252 text", "caf\xE9 \x80", u"caf\u00E9 \u20AC"_s},
        {"not RTF: text that merely holds RTF", "Hello {\\rtf1 \\b x}", u"Hello {\\rtf1 \\b x}"_s},
        {"not RTF: binary junk", "\x00\x01\xFF\xFE{\\\\}\x80junk"s, u"\u00FF\u00FE{\\\\}\u20ACjunk"_s},
        {"binary junk after the header", "{\\rtf1 \x00\x01\xFF ok\x1F}"s, u"\u00FF ok"_s},
    };
    // A final \par adds no empty line at the end. Line breaks and paragraph ends both come out as
    // a newline here, so this comparison cannot tell them apart; tests that care count paragraphs
    // or blocks.
    for (const Case& c : cases) EXPECT_EQ(parse(c.input).plainText(), c.text) << c.name;
}

TEST(RtfReader, SkipsAByteOrderMarkAndBlanksBeforeTheHeader) {
    struct Case {
        const char* name;
        std::string input;
        QString text;
    };
    // Blanks are dropped only ahead of the header. Of the three blanks after \rtf1 the first ends
    // the control word and the other two are text. When no header follows, the mark still goes but
    // the blank behind it stays.
    const Case cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF{\\rtf1 Hello}", u"Hello"_s},
        {"blanks and line ends", "  \r\n\t {\\rtf1 Hello}", u"Hello"_s},
        {"byte-order mark, then blanks", "\xEF\xBB\xBF \r\n{\\rtf1 a\\par b}", u"a\nb"_s},
        {"blanks inside the document stay", "\xEF\xBB\xBF{\\rtf1   a  b}", u"  a  b"_s},
        {"a mark before other text is no RTF", "\xEF\xBB\xBF x {\\rtf1 y}", u" x {\\rtf1 y}"_s},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.input).plainText(), c.text) << c.name;

    // Nothing of the mark is left to open the first paragraph with a run of its own.
    const RtfDocument doc = parse("\xEF\xBB\xBF  {\\rtf1 {\\b Title}\\par}");
    // Fatal, because constFirst() below needs a non-empty list.
    ASSERT_EQ(doc.paragraphs.size(), 1);
    ASSERT_EQ(doc.paragraphs.constFirst().runs.size(), 1);
    EXPECT_TRUE(doc.paragraphs.constFirst().runs.constFirst().bold);
}

TEST(RtfReader, TheCodePageNamesOnlyTheBytesAboveAscii) {
    struct Case {
        const char* name;
        std::string input;
        QString text;
    };
    const Case cases[] = {
        {"Cyrillic, with ASCII around it", "{\\rtf1\\ansi\\ansicpg1251 Hello \\'e9\\'f2 world}",
         u"Hello \u0439\u0442 world"_s},
        {"Central European by its ISO number", "{\\rtf1\\ansicpg28592 z\\'b1b}", u"z\u0105b"_s},
        {"the PC's code page", "{\\rtf1\\pc caf\\'82}", u"caf\u00E9"_s},
        // 0x9B and 0xD5 are one thing in code page 437 and another in 850.
        {"the PC's code page is 437", "{\\rtf1\\pc \\'9b\\'d5}", u"\u00A2\u2552"_s},
        {"the PC's code page for Western Europe is 850", "{\\rtf1\\pca \\'9b\\'d5}", u"\u00F8\u0131"_s},
        {"the Macintosh code page", "{\\rtf1\\mac caf\\'8e}", u"caf\u00E9"_s},
        // Bytes above ASCII written as they are take the code page as \'hh does.
        {"raw bytes, no code page named: Windows-1252", "{\\rtf1 caf\xE9 \x80\x93}",
         u"caf\u00E9 \u20AC\u201C"_s},
        {"raw bytes in Windows-1252", "{\\rtf1\\ansi caf\xE9 \x80\x93}", u"caf\u00E9 \u20AC\u201C"_s},
        {"raw bytes in the code page named", "{\\rtf1\\ansi\\ansicpg1251 \xE9\xF2}", u"\u0439\u0442"_s},
        {"raw bytes on the Macintosh", "{\\rtf1\\mac caf\x8E \xA5\x80}", u"caf\u00E9 \u2022\u00C4"_s},
        {"raw bytes in code page 437", "{\\rtf1\\pc \x9B\xD5}", u"\u00A2\u2552"_s},
        {"raw bytes in code page 850", "{\\rtf1\\pca \x9B\xD5}", u"\u00F8\u0131"_s},
        // \uN names the character N, whatever the code page says of the byte N.
        {"Unicode 0x80..0xFF in Windows-1252", "{\\rtf1\\ansi \\u128?\\u150?\\u233?\\u255?}",
         u"\u0080\u0096\u00E9\u00FF"_s},
        {"Unicode 0x80..0xFF in another code page", "{\\rtf1\\ansicpg1251 \\u128?\\u163?\\u233?}",
         u"\u0080\u00A3\u00E9"_s},
        {"Unicode 0x80..0xFF on the PC", "{\\rtf1\\pc \\u155?\\u213?}", u"\u009B\u00D5"_s},
        {"UTF-16 is not read byte by byte: Windows-1252", "{\\rtf1\\ansi\\ansicpg1200 Hello world \\'e9}",
         u"Hello world \u00E9"_s},
        {"EBCDIC keeps no ASCII: Windows-1252", "{\\rtf1\\ansicpg37 Hello \\'c1}", u"Hello \u00C1"_s},
        {"an unknown code page: Windows-1252", "{\\rtf1\\ansicpg99999 Hello \\'80}", u"Hello \u20AC"_s},
        {"back from a code page to Windows-1252", "{\\rtf1\\ansicpg1251 \\'e9\\ansi \\'e9}",
         u"\u0439\u00E9"_s},
        // 0xE9 is a Cyrillic short i in code page 1251, a Greek iota in 1253.
        {"a code page named a second time takes the later text",
         "{\\rtf1\\ansi\\ansicpg1251 \\'e9\\ansicpg1253 \\'e9 \xE9}", u"\u0439\u03B9 \u03B9"_s},
        {"a code page named again after another",
         "{\\rtf1\\ansicpg1251 \\'e9\\ansicpg1253 \\'e9\\ansicpg1251 \\'e9}", u"\u0439\u03B9\u0439"_s},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.input).plainText(), c.text) << c.name;
}

TEST(RtfReader, ReadsCharacterAttributesAndRestoresThemAfterGroups) {
    // Where two blanks follow a control word, the first ends it and the second is text. Closing a
    // group brings back the state from before its opening brace: after charlie the italics end,
    // but delta is still bold because its own group is open. \plain clears all four attributes at
    // once.
    const RtfDocument doc = parse(
        "{\\rtf1 alpha {\\b bravo {\\i charlie} delta} echo \\i foxtrot\\i0  golf \\ul hotel\\ulnone  india "
        "\\uldb juliet\\ul0  kilo \\b\\i\\ul\\fs40 lima\\plain  mike {\\fs32 november} oscar}");
    struct Expect {
        QString needle;
        bool bold, italic, underline;
        // Half-points, as \fs counts them: 24 is 12 pt, the size of text that names none.
        int halfPoints;
    };
    const Expect expects[] = {
        {u"alpha"_s, false, false, false, 24}, {u"bravo"_s, true, false, false, 24},
        {u"charlie"_s, true, true, false, 24}, {u"delta"_s, true, false, false, 24},
        {u"echo"_s, false, false, false, 24},  {u"foxtrot"_s, false, true, false, 24},
        {u"golf"_s, false, false, false, 24},  {u"hotel"_s, false, false, true, 24},
        {u"india"_s, false, false, false, 24}, {u"juliet"_s, false, false, true, 24},
        {u"kilo"_s, false, false, false, 24},  {u"lima"_s, true, true, true, 40},
        {u"mike"_s, false, false, false, 24},  {u"november"_s, false, false, false, 32},
        {u"oscar"_s, false, false, false, 24},
    };
    for (const Expect& e : expects) {
        const RtfRun run = runWith(doc, e.needle);
        EXPECT_EQ(run.bold, e.bold) << e.needle.toStdString();
        EXPECT_EQ(run.italic, e.italic) << e.needle.toStdString();
        EXPECT_EQ(run.underline, e.underline) << e.needle.toStdString();
        EXPECT_EQ(run.halfPoints, e.halfPoints) << e.needle.toStdString();
    }
}

TEST(RtfReader, KeepsFontSizesWithinReason) {
    const RtfDocument doc = parse("{\\rtf1 {\\fs99999999999 huge}{\\fs0 zero}{\\fs-8 negative}}");
    // Too large a size is cut to 1000 half-points, or 500 pt, whereas zero and negative sizes fall
    // back to the default of 24 instead of the nearest small value.
    EXPECT_EQ(runWith(doc, u"huge"_s).halfPoints, 1000);
    EXPECT_EQ(runWith(doc, u"zero"_s).halfPoints, 24);
    EXPECT_EQ(runWith(doc, u"negative"_s).halfPoints, 24);
}

TEST(RtfReader, TakesColoursFromTheColourTable) {
    // The semicolon right after \colortbl closes an empty entry 0, which makes red entry 1. The
    // third entry asks for a red of 300, which is limited to 255.
    const RtfDocument doc = parse(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue255;\\red300\\green0\\blue0;}"
        "\\cf1 red \\cf2 blue {\\cf1 inner} back \\cf3 clamped \\cf0 auto \\cf9 beyond \\cf1\\plain plain}");
    // The parentheses around the colour are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(runWith(doc, u"red"_s).color, (RtfColor{255, 0, 0}));
    EXPECT_EQ(runWith(doc, u"blue"_s).color, (RtfColor{0, 128, 255}));
    EXPECT_EQ(runWith(doc, u"inner"_s).color, (RtfColor{255, 0, 0}));
    EXPECT_EQ(runWith(doc, u"back"_s).color, (RtfColor{0, 128, 255}));
    EXPECT_EQ(runWith(doc, u"clamped"_s).color, (RtfColor{255, 0, 0}));
    // No colour is different from black: entry 0, an index past the table's last entry (3) and
    // \plain all leave the value unset.
    EXPECT_FALSE(runWith(doc, u"auto"_s).color.has_value());
    EXPECT_FALSE(runWith(doc, u"beyond"_s).color.has_value());
    EXPECT_FALSE(runWith(doc, u"plain"_s).color.has_value());
    EXPECT_EQ(doc.plainText(), u"red blue inner back clamped auto beyond plain"_s);
}

TEST(RtfReader, GivesEachParagraphItsAlignmentAndIndents) {
    // Paragraph settings carry over \par until \pard or a new setting replaces them. The grouped
    // paragraph ends inside its group and so keeps the group's centring and indent, while the text
    // after the brace is back to left and 0.
    const RtfDocument doc = parse(
        "{\\rtf1\\pard\\qc centre\\par\\qr right\\par\\qj justified\\par\\pard plain\\par"
        "{\\qc\\li720 grouped\\par}outside\\par\\pard\\li360\\fi-360\\sb120\\sa60 \\bullet\\tab item}");
    // The last paragraph counts although no \par ends it. The check is fatal because the loop
    // below indexes an array of exactly seven alignments.
    ASSERT_EQ(doc.paragraphs.size(), 7);
    const RtfAlignment alignments[] = {RtfAlignment::Center, RtfAlignment::Right,  RtfAlignment::Justify,
                                       RtfAlignment::Left,   RtfAlignment::Center, RtfAlignment::Left,
                                       RtfAlignment::Left};
    for (qsizetype i = 0; i < doc.paragraphs.size(); ++i)
        EXPECT_EQ(doc.paragraphs.at(i).alignment, alignments[i]) << doc.paragraphs.at(i).text().toStdString();
    EXPECT_EQ(doc.paragraphs.at(4).leftIndent, 720);
    EXPECT_EQ(doc.paragraphs.at(5).leftIndent, 0);
    const RtfParagraph& item = doc.paragraphs.at(6);
    EXPECT_EQ(item.text(), u"\u2022\titem"_s);
    EXPECT_EQ(item.leftIndent, 360);
    // A hanging indent in twips: the first line starts at 360 - 360 = 0, so the bullet stands to
    // the left of the item's text.
    EXPECT_EQ(item.firstLineIndent, -360);
    EXPECT_EQ(item.spaceBefore, 120);
    EXPECT_EQ(item.spaceAfter, 60);
}

TEST(RtfReader, KeepsTextAroundGroupsNestedBeyondTheDepthCap) {
    const int depth = 5000;
    // The hidden group lies 5001 levels inside the header's group. It must be skipped even where
    // the reader no longer keeps state for each level, and the skipping must end at its own brace,
    // or "deep" would be lost.
    const std::string nested =
        "{\\rtf1 a" + repeated("{", depth) + "{\\*\\hidden secret}deep" + repeated("}", depth) + "b}";
    EXPECT_EQ(parse(nested).plainText(), u"adeepb"_s);

    // One x per level and no closing brace at all: every level's text must still come out.
    const std::string unclosed = "{\\rtf1 " + repeated("{x", depth);
    EXPECT_EQ(parse(unclosed).plainText().size(), depth);
}

TEST(RtfReader, ReadsLargeInputsInLinearTime) {
    // Each of these would take minutes with a reader that rescans or recurses.
    const int count = 200000;
    EXPECT_EQ(parse("{\\rtf1 " + repeated("\\u8364?", count) + "}").plainText().size(), count);
    EXPECT_EQ(parse("{\\rtf1 " + repeated("{\\b x}{\\i y}", count) + "}").plainText().size(), 2 * count);
    // The first brace closes the document's group and the other 199999 have nothing to close, yet
    // the text after them is kept.
    EXPECT_EQ(parse("{\\rtf1 " + repeated("}", count) + "z").plainText(), u"z"_s);
    // A single unknown control word of 200000 letters, ended by the blank; only z is text.
    EXPECT_EQ(parse("{\\rtf1 \\" + repeated("a", count) + " z}").plainText(), u"z"_s);
    // Each \par ends an empty paragraph and z makes one more, so the count is 200001.
    EXPECT_EQ(parse("{\\rtf1 " + repeated("\\par", count) + " z}").paragraphs.size(), count + 1);
}

TEST(RichText, FillsTheDocumentWithFormattedBlocks) {
    const RtfDocument rtf = parse(
        "{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\pard\\qc{\\b\\fs32 Title}\\par"
        "\\pard\\li360 plain {\\i\\cf1 blue}\\line next}");
    QTextDocument doc;
    // Filling must replace what the document held, not append to it.
    doc.setPlainText(u"old contents"_s);
    fillDocument(doc, rtf);

    // Two blocks but three lines of text: \line stays inside its block as a line separator, which
    // toPlainText() turns into a newline.
    ASSERT_EQ(doc.blockCount(), 2);
    EXPECT_EQ(doc.toPlainText(), u"Title\nplain blue\nnext"_s);

    const QTextBlock title = doc.firstBlock();
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));
    QTextCursor cursor(title);
    // charFormat() describes the character before the cursor, so one step in it reports the T.
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    // 32 half-points are 16 pt.
    EXPECT_DOUBLE_EQ(cursor.charFormat().fontPointSize(), 16.0);

    const QTextBlock body = title.next();
    EXPECT_EQ(body.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignLeft));
    // 360 twips are 18 pt, which is 24 pixels at 96 per inch.
    EXPECT_DOUBLE_EQ(body.blockFormat().leftMargin(), 24.0);
    cursor = QTextCursor(body);
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Normal);
    // Moves to the start of "blue". The step after it is needed because the character before the
    // cursor is still the unformatted blank.
    cursor.movePosition(QTextCursor::NextWord);
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_TRUE(cursor.charFormat().fontItalic());
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 0, 255));
}

TEST(RichText, LoadsAFileOrSaysWhyNot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument doc;
    // A marker: as long as it can be read back, a failed load has not touched the document.
    doc.setPlainText(u"kept"_s);
    QString error;

    EXPECT_FALSE(loadRtfFile(doc, dir.filePath(u"missing.rtf"_s), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(doc.toPlainText(), u"kept"_s);

    // Without this, the message of the previous failure would satisfy the next check.
    error.clear();
    // The folder itself, a path that exists but cannot be read as a file.
    EXPECT_FALSE(loadRtfFile(doc, dir.path(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(doc.toPlainText(), u"kept"_s);

    QFile big(dir.filePath(u"big.rtf"_s));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the limit, the smallest size that must be refused.
    big.write(QByteArray(kMaxRtfFileSize + 1, 'x'));
    // Closing flushes the buffered bytes, so the loader sees the full size.
    big.close();
    error.clear();
    EXPECT_FALSE(loadRtfFile(doc, big.fileName(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(doc.toPlainText(), u"kept"_s);

    QFile small(dir.filePath(u"small.rtf"_s));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write("{\\rtf1 {\\b Hello}\\par world}");
    small.close();
    // The error pointer may be null here, as the load succeeds.
    EXPECT_TRUE(loadRtfFile(doc, small.fileName(), nullptr));
    EXPECT_EQ(doc.toPlainText(), u"Hello\nworld"_s);
}

TEST(HelpDocument, ParsesIntoHeadedFormattedText) {
    QFile file(QStringLiteral(KALIVO_RESOURCES_DIR "/hilfe.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.errorString().toStdString();
    const QByteArray bytes = file.readAll();
    // The cast matters where char is signed: 0xE9 would be -23 and pass as less than 0x80. Being
    // fatal, the check stops at the first such byte.
    for (const char byte : bytes) ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << "plain ASCII RTF";

    const RtfDocument doc = parseRtf(bytes);
    const QString text = doc.plainText();
    // A lower bound only, so the help text can be reworded freely above that length.
    EXPECT_GT(text.size(), 8000);
    // Nothing of the markup may show through.
    EXPECT_FALSE(text.contains(u'\\'));
    // This also means that the help text itself cannot show a brace, even an escaped one.
    EXPECT_FALSE(text.contains(u'{'));
    EXPECT_FALSE(text.contains(u'}'));

    const QString headings[] = {u"The Main Menu"_s,    u"The Single-Day Window"_s, u"The Month Window"_s,
                                u"Recurring Events"_s, u"The Output Window"_s,     u"The Help Window"_s};
    for (const QString& heading : headings) {
        // The whole paragraph must equal the heading; a trailing blank or a mention within a
        // sentence does not count.
        const auto found = std::find_if(doc.paragraphs.cbegin(), doc.paragraphs.cend(),
                                        [&](const RtfParagraph& p) { return p.text() == heading; });
        // Fatal, as the iterator is dereferenced next.
        ASSERT_NE(found, doc.paragraphs.cend()) << heading.toStdString();
        ASSERT_FALSE(found->runs.isEmpty());
        EXPECT_TRUE(found->runs.constFirst().bold) << heading.toStdString();
        EXPECT_GT(found->runs.constFirst().halfPoints, 24) << heading.toStdString();
    }
    EXPECT_TRUE(text.contains(u"Import Backup File"_s));
    EXPECT_TRUE(text.contains(u"Back To Month Creation"_s));
    // The file is pure ASCII, so the bullet can only come from an escape such as \bullet.
    EXPECT_TRUE(text.contains(u"\u2022"_s));
}
