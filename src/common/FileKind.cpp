#include "common/FileKind.h"

#include "common/HexColor.h"
#include "common/Text.h"
#include "month/BackupLayout.h"
#include "month_editors/RecurFile.h"
#include "platform/TextFile.h"

namespace kalivo {

namespace {

// Whether most of the typed lines the file has hold what the layout types
// there, at least four of them present: a file cut short or shifted by a few
// lines still has most of them in place.
template <typename Typed, typename Holds>
bool MostTypedLinesHold(const QStringList& lines, int layout, Typed typed, Holds holds) {
    int present = 0;
    int held = 0;
    for (int n = 1; n <= layout && n <= lines.size(); ++n) {
        if (!typed(n)) continue;
        ++present;
        if (holds(lines[n - 1])) ++held;
    }
    return present >= 4 && 2 * held > present;
}

bool LooksLikeBackup(const QStringList& lines) {
    const auto& layout = BackupLayout();
    return MostTypedLinesHold(
        lines, BackupLineCount,
        [&layout](int n) {
            const BackupValue value = layout[static_cast<std::size_t>(n - 1)].value;
            return value == BackupValue::SlotColor || value == BackupValue::LabelColor;
        },
        [](const QString& line) { return IsColorLine(line); });
}

bool LooksLikeRecurringEvents(const QStringList& lines) {
    return MostTypedLinesHold(
        lines, RecurLineCount,
        [](int n) {
            const RecurValue value = RecurLineValue(n);
            return value == RecurValue::Check || value == RecurValue::Option;
        },
        // A line moved from a check box to a weekday button's place, or back,
        // still shows the kind.
        [](const QString& line) { return CheckLineValue(line) || OptionLineValue(line); });
}

// UTF-32 has three zero bytes beside every character of the Latin alphabet,
// its byte-order mark two: FF FE 00 00 or 00 00 FE FF.
bool LooksLikeUtf32(const QStringList& lines) {
    if (lines.isEmpty()) return false;
    const QString& first = lines.first();
    return first.startsWith(QStringView(u"\u00FF\u00FE\0\0", 4)) ||
           first.startsWith(QStringView(u"\0\0\u00FE\u00FF", 4)) || first.contains(QStringView(u"\0\0\0", 3));
}

// Lines split at line feeds only keep the carriage returns that end lines of
// their own: at least one in every line.
bool HasCrLines(const QStringList& lines) {
    qsizetype returns = 0;
    for (const QString& line : lines) returns += line.count(u'\r');
    return !lines.isEmpty() && returns >= lines.size();
}

bool LooksLikeWebPage(const QStringList& lines) {
    for (const QString& line : lines) {
        for (const QChar c : line) {
            if (c == u' ' || c == u'\t' || c == u'\r') continue;
            return c == u'<';
        }
    }
    return false;
}

QString KindText(FileKind kind) {
    switch (kind) {
        case FileKind::Backup:
            return QStringLiteral(
                "it is a Kalivo backup file, which \"Import Backup File\" in the month window reads.");
        case FileKind::RecurringEvents:
            return QStringLiteral(
                "it is a Kalivo recurring events file, which the recurring events window imports.");
        case FileKind::WebPage:
            return QStringLiteral("it is a web page, which Kalivo writes but does not read.");
        case FileKind::Utf16:
            return QStringLiteral(
                "it is a UTF-16 text file, and Kalivo reads only UTF-8 and Windows-1252 text.");
        case FileKind::Utf32:
            return QStringLiteral(
                "it is a UTF-32 text file, and Kalivo reads only UTF-8 and Windows-1252 text.");
        case FileKind::CrLines:
            return QStringLiteral(
                "its lines end in a carriage return alone, and Kalivo reads only lines that end in CR LF "
                "or LF.");
        case FileKind::Unknown:
            break;
    }
    return QString();
}

}  // namespace

bool IsColorLine(QStringView line) {
    const QStringView color = trimBlanksView(line);
    return color.size() == 7 && color.at(0) == u'#' && HexColorValue(color).has_value();
}

std::optional<bool> CheckLineValue(QStringView line) {
    const QStringView v = trimBlanksView(line);
    if (v == u"1") return true;
    if (v == u"0") return false;
    return std::nullopt;
}

std::optional<bool> OptionLineValue(QStringView line) {
    const QStringView v = trimBlanksView(line);
    if (v.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (v.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

FileKind KindOfLines(const QStringList& lines) {
    // UTF-32 first: its zero bytes and its mark also look like UTF-16.
    if (LooksLikeUtf32(lines)) return FileKind::Utf32;
    if (LooksLikeUtf16(lines)) return FileKind::Utf16;
    if (HasCrLines(lines)) return FileKind::CrLines;
    if (LooksLikeBackup(lines)) return FileKind::Backup;
    if (LooksLikeRecurringEvents(lines)) return FileKind::RecurringEvents;
    if (LooksLikeWebPage(lines)) return FileKind::WebPage;
    return FileKind::Unknown;
}

QString RefusalProblem(const QStringList& lines, FileKind own, const QString& ownProblem) {
    const FileKind kind = KindOfLines(lines);
    return kind == own || kind == FileKind::Unknown ? ownProblem : KindText(kind);
}

}  // namespace kalivo
