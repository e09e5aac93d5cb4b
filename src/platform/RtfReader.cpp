/*
 * Turns RTF bytes into paragraphs made of runs of one format, and takes input that does not begin
 * as RTF for plain text, one paragraph a line. The parser goes through the bytes once: braces save
 * and restore the group state, control words change it, and text bytes are decoded by the current
 * code page and appended to the open paragraph in the format then in force. The group's
 * destination decides whether text goes to the body, to the colour table or nowhere. A paragraph
 * takes its alignment, indents and spacing when it ends, not when it begins.
 */
#include "platform/RtfReader.h"

#include "platform/TextFile.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kalivo {

namespace {

// Deeper groups are still counted, so braces stay balanced, but their state is
// not saved: the stack never holds more than this many entries.
constexpr std::size_t kMaxDepth = 1000;

// In half points, the unit of \fs: 24 is 12 points.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxHalfPoints = 1000;
constexpr int kMaxTwips = 31680;  // 22 inches, wider than any page
// A longer control word is read to its end but not looked up.
constexpr std::size_t kMaxNameLength = 32;
// Bounds the memory a document can claim by naming many code pages; those past the limit still
// work but are not cached.
constexpr std::size_t kMaxCodePagesKept = 64;

// The Unicode line separator: QTextDocument breaks the line at it without starting a new block.
constexpr char16_t kLineBreak = 0x2028;

// What a run may hold: the tab, the line break and printable characters. Other
// controls, and the code points QTextDocument keeps for its own structure,
// would otherwise turn into paragraph breaks or vanish there.
bool keepInRun(char16_t c) {
    if (c == u'\t' || c == kLineBreak) return true;
    if (c < 0x20 || c == 0x7F) return false;
    if (c >= 0xFDD0 && c <= 0xFDEF) return false;
    if (c == 0xFFFE || c == 0xFFFF) return false;
    return true;
}

// A line with nothing left after filtering gives a paragraph without runs, so a blank line keeps
// its place in the document.
RtfParagraph plainParagraph(const QString& line) {
    RtfParagraph paragraph;
    QString kept;
    kept.reserve(line.size());
    for (const QChar ch : line) {
        if (keepInRun(ch.unicode()) && ch.unicode() != kLineBreak) kept.append(ch);
    }
    if (kept.isEmpty()) return paragraph;
    RtfRun run;
    run.text = kept;
    paragraph.runs.append(run);
    return paragraph;
}

// CR LF, a lone CR and a lone LF each end a line. A line end at the very end opens no further
// paragraph: "a", CR LF, "b", LF gives two paragraphs, since lineStart then equals the size.
RtfDocument parsePlainText(QByteArrayView bytes) {
    const QString text = DecodeText(bytes);

    RtfDocument doc;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch != u'\r' && ch != u'\n') continue;
        doc.paragraphs.append(plainParagraph(text.mid(lineStart, i - lineStart)));
        if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        lineStart = i + 1;
    }
    if (lineStart < text.size()) doc.paragraphs.append(plainParagraph(text.mid(lineStart)));
    return doc;
}

// Where the document's "{\rtf" begins: after a UTF-8 byte-order mark and blanks
// that editors leave in front of it, which are not part of the text. Nothing
// when the input is no RTF.
std::optional<qsizetype> rtfStart(QByteArrayView bytes) {
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    // The loop leaves i at the size at most, so the slice is valid; input of blanks alone gives an
    // empty one, which is no RTF.
    if (!bytes.sliced(i).startsWith("{\\rtf")) return std::nullopt;
    return i;
}

// The characters of the bytes 0x80..0xFF in one code page.
using HighBytes = std::array<char16_t, 128>;

// Built on first use and then shared, as it is both the parser's starting table and the fallback
// for other code pages. It reads the first character decoded from each byte, so DecodeCp1252 has
// to give at least one.
const HighBytes& cp1252HighBytes() {
    static const HighBytes table = [] {
        HighBytes t{};
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = static_cast<char>(b);
            t[static_cast<std::size_t>(b - 0x80)] = DecodeCp1252(QByteArrayView(&byte, 1)).at(0).unicode();
        }
        return t;
    }();
    return table;
}

// The table of a code page that Qt knows, that leaves the printable ASCII
// characters as they are and that gives exactly one character for every byte
// above them; nothing for any other code page. UTF-16, UTF-8, EBCDIC and the
// East Asian code pages of one or two bytes a character give nothing: their
// bytes cannot be read one \'hh at a time beside plain ASCII text.
std::optional<HighBytes> singleByteTable(int codePage) {
    // The names are tried in order. 28605 gives ISO-8859-15, as 28605 - 28590 is 15, then
    // windows-28605 and IBM28605. The first name with a valid decoder settles the matter, even if
    // the checks below reject it.
    std::vector<QByteArray> names;
    if (codePage == 10000) names.push_back("macintosh");
    if (codePage >= 28591 && codePage <= 28606)
        names.push_back("ISO-8859-" + QByteArray::number(codePage - 28590));
    names.push_back("windows-" + QByteArray::number(codePage));
    names.push_back("IBM" + QByteArray::number(codePage));
    for (const QByteArray& name : names) {
        QStringDecoder decoder(name.constData());
        if (!decoder.isValid()) continue;
        // The printable characters only: the PC's code pages move some of the
        // controls, which a document's text never shows.
        QByteArray ascii;
        for (char b = 0x20; b < 0x7F; ++b) ascii.append(b);
        // The parser passes bytes below 0x80 through as ASCII, so a code page that reads them
        // otherwise cannot be used.
        if (QString(decoder.decode(ascii)) != QLatin1StringView(ascii)) return std::nullopt;
        HighBytes table{};
        for (int b = 0x80; b <= 0xFF; ++b) {
            // A lead byte held back from the step before would otherwise join with this byte and
            // spoil its entry.
            decoder.resetState();
            const char byte = static_cast<char>(b);
            const QString ch = decoder.decode(QByteArrayView(&byte, 1));
            // A byte that gives no character of its own is the first part of a longer sequence, so
            // one table entry a byte cannot describe this code page.
            if (ch.size() != 1) return std::nullopt;
            table[static_cast<std::size_t>(b - 0x80)] = ch.at(0).unicode();
        }
        return table;
    }
    return std::nullopt;
}

// Names the effect of a control word, not the word: \par, \row, \page and \sect share one value
// because each ends a paragraph here.
enum class Keyword {
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    FontSize,
    Color,
    Plain,
    Par,
    Line,
    Tab,
    Cell,
    Pard,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    Unicode,
    UnicodeSkip,
    Bin,
    Ansi,
    AnsiCodePage,
    Mac,
    Pc,
    Pca,
    Red,
    Green,
    Blue,
    ColorTable,
    SkipDestination,
    Symbol,
};

struct WordInfo {
    Keyword keyword;
    // The character to insert, used with Keyword::Symbol.
    char16_t symbol = 0;
};

// Every kind of underline shows as the one underline a run has.
constexpr std::string_view kUnderlineWords[] = {
    "ul",    "uld",      "uldash",    "uldashd",    "uldashdd",  "uldb",       "ulhwave", "ulldash", "ulth",
    "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave"};

// Destinations whose text is not part of the body: tables, document properties,
// pictures, embedded objects, page headers and footers, notes, field codes.
// clang-format off
constexpr std::string_view kSkippedDestinations[] = {
    "fonttbl", "filetbl", "stylesheet", "listtable", "listoverridetable", "revtbl", "rsidtbl", "info",
    "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
    "footerf", "footnote", "annotation", "atnid", "atnauthor", "xe", "tc", "txe", "rxe", "pn",
    "fldinst", "datafield", "bkmkstart", "bkmkend", "themedata", "colorschememapping", "latentstyles",
    "datastore", "xmlnstbl", "generator", "mmathPr", "private", "pgdsctbl", "docvar", "userprops",
    "nonshppict", "shppict", "shpinst", "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "ftncn", "aftncn",
    "background", "template", "objdata", "blipuid"};
// clang-format on

const std::unordered_map<std::string_view, WordInfo>& words() {
    // Built once. The keys are views of string literals, which last as long as the program, so no
    // text is copied. Names are matched with their case, as in mmathPr.
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t = {
            {"b", {Keyword::Bold}},
            {"i", {Keyword::Italic}},
            {"ulnone", {Keyword::UnderlineNone}},
            {"fs", {Keyword::FontSize}},
            {"cf", {Keyword::Color}},
            {"plain", {Keyword::Plain}},
            {"par", {Keyword::Par}},
            {"row", {Keyword::Par}},
            {"nestrow", {Keyword::Par}},
            {"page", {Keyword::Par}},
            {"sect", {Keyword::Par}},
            {"line", {Keyword::Line}},
            {"tab", {Keyword::Tab}},
            {"cell", {Keyword::Cell}},
            {"nestcell", {Keyword::Cell}},
            {"pard", {Keyword::Pard}},
            {"ql", {Keyword::AlignLeft}},
            {"qc", {Keyword::AlignCenter}},
            {"qr", {Keyword::AlignRight}},
            {"qj", {Keyword::AlignJustify}},
            {"li", {Keyword::LeftIndent}},
            {"ri", {Keyword::RightIndent}},
            {"fi", {Keyword::FirstIndent}},
            {"sb", {Keyword::SpaceBefore}},
            {"sa", {Keyword::SpaceAfter}},
            {"u", {Keyword::Unicode}},
            {"uc", {Keyword::UnicodeSkip}},
            {"bin", {Keyword::Bin}},
            {"ansi", {Keyword::Ansi}},
            {"ansicpg", {Keyword::AnsiCodePage}},
            {"mac", {Keyword::Mac}},
            {"pc", {Keyword::Pc}},
            {"pca", {Keyword::Pca}},
            {"red", {Keyword::Red}},
            {"green", {Keyword::Green}},
            {"blue", {Keyword::Blue}},
            {"colortbl", {Keyword::ColorTable}},
            {"bullet", {Keyword::Symbol, 0x2022}},
            {"emdash", {Keyword::Symbol, 0x2014}},
            {"endash", {Keyword::Symbol, 0x2013}},
            {"lquote", {Keyword::Symbol, 0x2018}},
            {"rquote", {Keyword::Symbol, 0x2019}},
            {"ldblquote", {Keyword::Symbol, 0x201C}},
            {"rdblquote", {Keyword::Symbol, 0x201D}},
            {"emspace", {Keyword::Symbol, 0x2003}},
            {"enspace", {Keyword::Symbol, 0x2002}},
            {"qmspace", {Keyword::Symbol, 0x2005}},
        };
        for (const std::string_view name : kUnderlineWords) t.emplace(name, WordInfo{Keyword::Underline});
        for (const std::string_view name : kSkippedDestinations)
            t.emplace(name, WordInfo{Keyword::SkipDestination});
        return t;
    }();
    return table;
}

// Where the text of the current group goes. Skip still follows braces and \bin, as the end of the
// group could not be found otherwise.
enum class Destination { Text, ColorTable, Skip };

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = kDefaultHalfPoints;
    // An index into the colour table, turned into a colour when a character is appended.
    int colorIndex = 0;
};

struct ParaState {
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
};

// What an opening brace saves and a closing one restores. The code page and the colour table are
// not part of it: the table is defined inside a group of its own and has to outlast it.
struct GroupState {
    CharState chr;
    ParaState para;
    Destination dest = Destination::Text;
    int unicodeSkip = 1;
};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a hex digit, or -1 for another character, which ends the reading of \'hh.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Negative indents are allowed, as a hanging first line needs them.
int clampTwips(int value) {
    return std::clamp(value, -kMaxTwips, kMaxTwips);
}

// Reads one document in one pass. It keeps a view of the bytes, which must outlive it, and is good
// for one run, since the result is moved out at the end. The main loop steps pos_ past a byte
// before handling it, so a handler finds the next unread byte there.
class Parser {
public:
    explicit Parser(QByteArrayView bytes) : in_(bytes) {}

    RtfDocument run() {
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            switch (c) {
                case '{':
                    openGroup();
                    break;
                case '}':
                    closeGroup();
                    break;
                case '\\':
                    controlSequence();
                    break;
                case '\r':
                case '\n':
                    // Line ends in the file only wrap the source text.
                    break;
                default:
                    textByte(static_cast<unsigned char>(c));
                    break;
            }
        }
        // Text after the last paragraph end still becomes a paragraph. Without runs nothing is
        // added, so a document ending in \par gets no empty paragraph after it.
        if (!para_.runs.isEmpty()) {
            // A last paragraph without \par takes the attributes it had when
            // the document's group closed, if it did.
            if (documentEndPara_) st_.para = *documentEndPara_;
            endParagraph();
        }
        return std::move(doc_);
    }

private:
    void openGroup() {
        pendingSkip_ = 0;
        if (stack_.size() >= kMaxDepth) {
            ++overflowDepth_;
            return;
        }
        // The new group goes on with a copy of the outer state, so it inherits format and
        // destination until its own words change them.
        stack_.push_back(st_);
    }

    void closeGroup() {
        pendingSkip_ = 0;
        if (overflowDepth_ > 0) {
            --overflowDepth_;
            if (overflowDestFrom_ > overflowDepth_) {
                if (st_.dest == Destination::ColorTable) finishColor();
                st_.dest = overflowSavedDest_;
                overflowDestFrom_ = -1;
            }
            return;
        }
        if (stack_.empty()) return;  // a closing brace too many: nothing to restore
        const Destination inner = st_.dest;
        // One entry left means the outermost group is closing. Restoring the state below discards
        // its paragraph attributes, which run still needs for text not ended by \par.
        if (stack_.size() == 1) documentEndPara_ = st_.para;
        st_ = stack_.back();
        stack_.pop_back();
        // Leaving the colour table completes a last entry written without a semicolon. A group
        // nested inside the table returns to the same destination and leaves the entry open.
        if (inner == Destination::ColorTable && st_.dest != Destination::ColorTable) finishColor();
    }

    // A group beyond kMaxDepth has no saved state, so the first change of destination there
    // records the depth and the destination before it. closeGroup puts that back when the group
    // ends: a skip begun at overflow depth 2 is over once the depth is 1. Otherwise one skipped
    // group that deep would swallow the text after it.
    void setDestination(Destination dest) {
        if (overflowDepth_ > 0 && overflowDestFrom_ < 0) {
            overflowDestFrom_ = overflowDepth_;
            overflowSavedDest_ = st_.dest;
        }
        st_.dest = dest;
    }

    void controlSequence() {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++pos_;
        switch (c) {
            case '\'': {
                int value = 0;
                int digits = 0;
                // Takes up to two hex digits: \'e9 gives 14 * 16 + 9 = 233, a byte that still has
                // to pass through the code page. One digit alone is accepted as the value; with
                // none no text is added.
                while (digits < 2 && pos_ < in_.size() && hexValue(in_[pos_]) >= 0) {
                    value = value * 16 + hexValue(in_[pos_]);
                    ++pos_;
                    ++digits;
                }
                if (digits > 0) textByte(static_cast<unsigned char>(value));
                return;
            }
            case '\\':
            case '{':
            case '}':
                textByte(static_cast<unsigned char>(c));
                return;
            case '~':
                // This and the next two are the no-break space, the soft hyphen and the no-break
                // hyphen.
                symbol(0x00A0);
                return;
            case '-':
                symbol(0x00AD);
                return;
            case '_':
                symbol(0x2011);
                return;
            case '\r':
            case '\n':
                // A backslash before a line end of the file is an old way of writing \par.
                if (takeSkippedCharacter()) return;
                if (st_.dest != Destination::Text) return;
                endParagraph();
                return;
            case '*':
                if (takeSkippedCharacter()) return;
                // The star opens an optional destination. The whole group is skipped whatever word
                // follows, because controlWord does not act on words, apart from \bin, once the
                // destination is Skip.
                if (st_.dest != Destination::Skip) setDestination(Destination::Skip);
                return;
            default:
                // Other control symbols (\| \: and unknown ones) stand for nothing shown.
                takeSkippedCharacter();
                return;
        }
    }

    void controlWord() {
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_])) ++pos_;
        const qsizetype nameLength = pos_ - start;

        bool hasParam = false;
        bool negative = false;
        long long magnitude = 0;
        // A minus sign belongs to the word only before a digit: \li-360 has the parameter -360,
        // while \b-x turns bold on and leaves -x as text.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            hasParam = true;
            // Saturate: the digits are all consumed, the value stops growing.
            if (magnitude < 10'000'000'000LL) magnitude = magnitude * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        // One space after a word is its delimiter and not text; a second space would be text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        const long long signedValue = negative ? -magnitude : magnitude;
        // The digits above stop adding up below 100,000,000,000, which fits a long long. Cutting
        // to the int range here makes an overlong number a very large one instead of letting it
        // wrap round.
        const int param = static_cast<int>(std::clamp<long long>(
            signedValue, std::numeric_limits<int>::min() + 1LL, std::numeric_limits<int>::max()));

        if (static_cast<std::size_t>(nameLength) > kMaxNameLength) {
            takeSkippedCharacter();
            return;
        }
        const std::string_view name(in_.data() + start, static_cast<std::size_t>(nameLength));
        const auto found = words().find(name);
        const bool isBin = found != words().end() && found->second.keyword == Keyword::Bin;

        // Inside a skipped group just \bin matters: its raw bytes may contain braces or
        // backslashes, which would upset the group count if they were parsed.
        if (st_.dest == Destination::Skip) {
            if (isBin) skipBinary(hasParam ? param : 0);
            return;
        }
        // A word that stands as fallback text has no effect. For \bin its bytes go with it,
        // counted together as one character.
        if (takeSkippedCharacter()) {
            if (isBin) skipBinary(hasParam ? param : 0);
            return;
        }
        // An unknown word is ignored, but the text after it in the group is kept.
        if (found == words().end()) return;
        const WordInfo info = found->second;

        if (st_.dest == Destination::ColorTable) {
            colorTableWord(info.keyword, param);
            return;
        }
        textWord(info, hasParam, param);
    }

    void colorTableWord(Keyword keyword, int param) {
        const int component = std::clamp(param, 0, 255);
        switch (keyword) {
            case Keyword::Red:
                color_.red = component;
                colorHasValue_ = true;
                break;
            case Keyword::Green:
                color_.green = component;
                colorHasValue_ = true;
                break;
            case Keyword::Blue:
                color_.blue = component;
                colorHasValue_ = true;
                break;
            case Keyword::Bin:
                skipBinary(param);
                break;
            case Keyword::SkipDestination:
                setDestination(Destination::Skip);
                break;
            default:
                break;
        }
    }

    void textWord(const WordInfo& info, bool hasParam, int param) {
        // A format word turns its format on unless its number is 0: \b and \b1 start bold, \b0
        // ends it.
        const bool on = !hasParam || param != 0;
        switch (info.keyword) {
            case Keyword::Bold:
                st_.chr.bold = on;
                break;
            case Keyword::Italic:
                st_.chr.italic = on;
                break;
            case Keyword::Underline:
                st_.chr.underline = on;
                break;
            case Keyword::UnderlineNone:
                st_.chr.underline = false;
                break;
            case Keyword::FontSize:
                // A missing, zero or negative size gives the default; a huge one is cut, so
                // \fs4000 becomes 1000, which is 500 points.
                st_.chr.halfPoints =
                    (!hasParam || param <= 0) ? kDefaultHalfPoints : std::min(param, kMaxHalfPoints);
                break;
            case Keyword::Color:
                st_.chr.colorIndex = hasParam ? param : 0;
                break;
            case Keyword::Plain:
                // Character format only: alignment and indents stay until \pard resets them.
                st_.chr = CharState{};
                break;
            case Keyword::Par:
                endParagraph();
                break;
            case Keyword::Line:
                appendChar(kLineBreak);
                break;
            case Keyword::Tab:
            case Keyword::Cell:
                // Table cells are set apart by tabs, and \row ends the paragraph, so a table turns
                // into one paragraph a row.
                appendChar(u'\t');
                break;
            case Keyword::Pard:
                st_.para = ParaState{};
                break;
            case Keyword::AlignLeft:
                st_.para.alignment = RtfAlignment::Left;
                break;
            case Keyword::AlignCenter:
                st_.para.alignment = RtfAlignment::Center;
                break;
            case Keyword::AlignRight:
                st_.para.alignment = RtfAlignment::Right;
                break;
            case Keyword::AlignJustify:
                st_.para.alignment = RtfAlignment::Justify;
                break;
            case Keyword::LeftIndent:
                st_.para.leftIndent = clampTwips(param);
                break;
            case Keyword::RightIndent:
                st_.para.rightIndent = clampTwips(param);
                break;
            case Keyword::FirstIndent:
                st_.para.firstLineIndent = clampTwips(param);
                break;
            case Keyword::SpaceBefore:
                // Unlike an indent, spacing has no negative values.
                st_.para.spaceBefore = std::clamp(param, 0, kMaxTwips);
                break;
            case Keyword::SpaceAfter:
                st_.para.spaceAfter = std::clamp(param, 0, kMaxTwips);
                break;
            case Keyword::Unicode:
                unicodeChar(param);
                break;
            case Keyword::UnicodeSkip:
                // Kept in the group state, so the closing brace brings back the outer group's
                // count.
                st_.unicodeSkip = std::max(param, 0);
                break;
            case Keyword::Bin:
                skipBinary(hasParam ? param : 0);
                break;
            case Keyword::Ansi:
                setCodePage(1252);
                break;
            case Keyword::AnsiCodePage:
                setCodePage(param);
                break;
            case Keyword::Mac:
                setCodePage(10000);
                break;
            case Keyword::Pc:
                setCodePage(437);
                break;
            case Keyword::Pca:
                setCodePage(850);
                break;
            case Keyword::ColorTable:
                // A later table replaces an earlier one. Runs already built keep their colours, as
                // they hold the colour itself and not its index.
                colors_.clear();
                color_ = RtfColor{};
                colorHasValue_ = false;
                setDestination(Destination::ColorTable);
                break;
            case Keyword::SkipDestination:
                setDestination(Destination::Skip);
                break;
            case Keyword::Symbol:
                appendChar(info.symbol);
                break;
            case Keyword::Red:
            case Keyword::Green:
            case Keyword::Blue:
                break;
        }
    }

    void unicodeChar(int value) {
        // The value is a signed 16-bit number: negative values stand for U+8000..U+FFFF.
        long long code = value;
        if (code < 0 && code >= -32768) code += 65536;
        if (code >= 0 && code <= 0xFFFF) {
            appendChar(static_cast<char16_t>(code));
        } else if (code > 0xFFFF && code <= 0x10FFFF) {
            // Above 16 bits the character becomes a surrogate pair, added to the run as two units:
            // 128512 gives D83D and DE00. A number outside Unicode shows as the replacement
            // character U+FFFD.
            const auto pair = QChar::fromUcs4(static_cast<char32_t>(code));
            for (const QChar ch : QStringView(pair)) appendChar(ch.unicode());
        } else {
            appendChar(0xFFFD);
        }
        pendingSkip_ = st_.unicodeSkip;
    }

    // After \uN the next \ucN characters are the fallback for readers without
    // Unicode; a \'hh, a control word or a control symbol counts as one.
    bool takeSkippedCharacter() {
        if (pendingSkip_ <= 0) return false;
        --pendingSkip_;
        return true;
    }

    void skipBinary(int count) {
        if (count <= 0) return;
        // A count larger than the rest of the input moves to its end, where the main loop stops.
        pos_ += std::min<qsizetype>(count, in_.size() - pos_);
    }

    void symbol(char16_t ch) {
        if (st_.dest != Destination::Text) return;
        if (takeSkippedCharacter()) return;
        appendChar(ch);
    }

    // A byte of text, written as it is or as \'hh. Below 0x80 it is ASCII in
    // every code page the reader takes; above, the document's code page names it.
    void textByte(unsigned char b) {
        if (st_.dest == Destination::Skip) return;
        if (takeSkippedCharacter()) return;
        if (st_.dest == Destination::ColorTable) {
            // Text in the colour table has no meaning but for the semicolon that ends an entry.
            // "\colortbl;\red255\green0\blue0;" gives an empty entry 0 and red as entry 1, so \cf1
            // is red and \cf0 has no colour.
            if (b == ';') finishColor(true);
            return;
        }
        // The table starts at 0x80: byte 0xE9 is entry 105.
        appendChar(b < 0x80 ? char16_t{b} : highBytes_[b - 0x80u]);
    }

    void finishColor(bool entryEnded = false) {
        // A semicolon stores even an empty entry, or the indexes after it would shift. The end of
        // the table stores one only if a component was given.
        if (entryEnded || colorHasValue_) {
            colors_.append(colorHasValue_ ? std::optional<RtfColor>(color_) : std::nullopt);
        }
        color_ = RtfColor{};
        colorHasValue_ = false;
    }

    // A code page the reader cannot take one byte at a time (see
    // singleByteTable) falls back to Windows-1252, the likeliest guess.
    void setCodePage(int codePage) {
        if (codePage == codePage_) return;
        // Noted even when the table falls back, so naming the same code page again returns at
        // once.
        codePage_ = codePage;
        if (codePage == 1252) {
            highBytes_ = cp1252HighBytes();
            return;
        }
        const auto known = codePages_.find(codePage);
        if (known != codePages_.end()) {
            // A code page found unusable is cached as an empty optional, which leads to the
            // fallback without trying the decoders again.
            highBytes_ = known->second.value_or(cp1252HighBytes());
            return;
        }
        const std::optional<HighBytes> table = singleByteTable(codePage);
        if (codePages_.size() < kMaxCodePagesKept) codePages_.emplace(codePage, table);
        highBytes_ = table.value_or(cp1252HighBytes());
    }

    std::optional<RtfColor> currentColor() const {
        const int index = st_.chr.colorIndex;
        // An index the table does not have, or a document without a table, gives text without a
        // colour of its own.
        if (index < 0 || index >= colors_.size()) return std::nullopt;
        return colors_.at(index);
    }

    void appendChar(char16_t ch) {
        if (st_.dest != Destination::Text) return;
        // A paragraph separator in the text would split the block in QTextDocument, so it is
        // weakened to a line break.
        if (ch == 0x2029) ch = kLineBreak;
        if (!keepInRun(ch)) return;
        const CharState& c = st_.chr;
        const std::optional<RtfColor> color = currentColor();
        // Characters of the same format share one run. Format words by themselves create none:
        // "\b\b0 x" gives a single plain run.
        if (para_.runs.isEmpty() || !sameFormat(para_.runs.constLast(), c, color)) {
            para_.runs.append(RtfRun{.text = {},
                                     .bold = c.bold,
                                     .italic = c.italic,
                                     .underline = c.underline,
                                     .halfPoints = c.halfPoints,
                                     .color = color});
        }
        para_.runs.last().text.append(QChar(ch));
    }

    static bool sameFormat(const RtfRun& run, const CharState& c, const std::optional<RtfColor>& color) {
        return run.bold == c.bold && run.italic == c.italic && run.underline == c.underline &&
               run.halfPoints == c.halfPoints && run.color == color;
    }

    void endParagraph() {
        if (st_.dest != Destination::Text) return;
        // The attributes in force at the paragraph's end hold for the whole of it, so a \qc in the
        // middle centres the text before it too.
        const ParaState& p = st_.para;
        para_.alignment = p.alignment;
        para_.leftIndent = p.leftIndent;
        para_.rightIndent = p.rightIndent;
        para_.firstLineIndent = p.firstLineIndent;
        para_.spaceBefore = p.spaceBefore;
        para_.spaceAfter = p.spaceAfter;
        doc_.paragraphs.append(std::move(para_));
        // The next paragraph starts without runs; its attributes come from the group state when it
        // ends, so they carry over until \pard.
        para_ = RtfParagraph{};
    }

    QByteArrayView in_;
    qsizetype pos_ = 0;

    // The states of the enclosing groups, the innermost last. The current group's own state is in
    // st_ and not on the stack.
    std::vector<GroupState> stack_;
    GroupState st_;
    // Open groups beyond kMaxDepth. They close before any group on the stack does.
    int overflowDepth_ = 0;
    int overflowDestFrom_ = -1;  // overflow depth at which a destination began there
    Destination overflowSavedDest_ = Destination::Text;

    std::optional<ParaState> documentEndPara_;

    int pendingSkip_ = 0;
    int codePage_ = 1252;
    HighBytes highBytes_ = cp1252HighBytes();
    // The code pages a document names are looked up once, however often they are named.
    std::unordered_map<int, std::optional<HighBytes>> codePages_;

    QList<std::optional<RtfColor>> colors_;
    RtfColor color_;
    // True once the open entry has a red, green or blue part; an entry without one is stored as no
    // colour.
    bool colorHasValue_ = false;

    RtfDocument doc_;
    // The paragraph being filled; endParagraph moves it into doc_.
    RtfParagraph para_;
};

}  // namespace

QString RtfParagraph::text() const {
    QString joined;
    for (const RtfRun& run : runs) joined += run.text;
    return joined;
}

// Paragraphs are joined by line feeds, with none after the last. Line breaks inside a paragraph
// become line feeds as well, so the two can no longer be told apart in the result.
QString RtfDocument::plainText() const {
    QString joined;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) joined += u'\n';
        joined += paragraphs.at(i).text();
    }
    joined.replace(QChar(kLineBreak), u'\n');
    return joined;
}

RtfDocument parseRtf(QByteArrayView bytes) {
    const std::optional<qsizetype> start = rtfStart(bytes);
    // Input without an RTF start is no error: a text file opened as RTF shows its lines
    // unformatted.
    if (!start) return parsePlainText(bytes);
    return Parser(bytes.sliced(*start)).run();
}

}  // namespace kalivo
