#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFiles.h"
#include "calendar/modCalDec.h"
#include "common/FileKind.h"
#include "common/FileLines.h"
#include "common/HexColor.h"
#include "common/Text.h"
#include "month/BackupImport.h"
#include "month/BackupText.h"
#include "month_editors/RecurFile.h"
#include "platform/TextFile.h"

namespace {

// What "Create Calendar" reads after an import of these fields, the boxes the
// file does not hold at their defaults (no style box ticked).
kalivo::MonthPageInputs InputsOf(const kalivo::BackupFields& f) {
    kalivo::MonthPageInputs in;
    in.cboMonth = f.cboMonth;
    in.txtYear = f.txtYear;
    in.txtTitle = f.txtTitle;
    in.txtBckGrnd = f.txtBckGrnd;
    in.txtGraphic = f.txtGraphic;
    for (std::size_t d = 0; d < f.dayTexts.size(); ++d) in.dayTexts[d] = f.dayTexts[d];
    for (std::size_t i = 0; i < f.fontColors.size(); ++i) in.colors[i] = {f.fontColors[i], f.backColors[i]};
    in.txtPre = f.txtPre;
    in.txtPost = f.txtPost;
    in.txtGrWd = f.txtGrWd;
    in.txtGrHt = f.txtGrHt;
    in.footer = f.footer;
    return in;
}

// The record a backup made from these fields reads back as: the day texts as
// the page uses them (trimmed, and "<BR><BR><BR>" when none holds anything),
// the slot labels' colours as the page falls back to them, the current layout.
kalivo::BackupFields SavedAgain(const kalivo::BackupFields& read) {
    kalivo::BackupFields f = read;
    bool anyDay = false;
    for (const QString& day : read.dayTexts) anyDay = anyDay || !kalivo::trimBlanks(day).isEmpty();
    for (QString& day : f.dayTexts) day = anyDay ? kalivo::trimBlanks(day) : QStringLiteral("<BR><BR><BR>");
    const kalivo::MonthPageInputs in = InputsOf(read);
    f.numericBack = kalivo::NumericColors(in).background;
    f.numericFont = kalivo::NumericColors(in).font;
    f.headingBack = kalivo::HeadingColors(in).background;
    f.headingFont = kalivo::HeadingColors(in).font;
    f.oldLayout = false;
    return f;
}

}  // namespace

// Besides not crashing, a file the reader accepts must have exactly 108 lines
// (the older layout) or at least 118 with nothing but blank lines after them,
// must be no recurring-events file, every colour it hands to the colour window
// and its labels must be a colour the previews can show, and the backup made
// from what it read, saved as the output window saves it and read back as the
// import reads it, must be a file of 118 lines that gives the same record and
// the same text again; with blank lines an editor adds, it is read the same
// when its sizes are numbers or nothing, and refused with the advice that
// reads it otherwise. A file the reader refuses must be refused with a
// reason, one of another kind as that kind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fz = kalivo::fuzz;
    const QString input = fz::InputFile(data, size, QStringLiteral("input.qvb"));
    QStringList lines;
    QString reason;
    if (!kalivo::ReadTextLines(input, &lines, &reason, fz::Limit)) return 0;
    const kalivo::BackupReading reading = kalivo::ReadBackupLines(lines);
    if (!reading.fields) {
        if (reading.problem.isEmpty()) std::abort();
        const kalivo::FileKind kind = kalivo::KindOfLines(lines);
        if (kind == kalivo::FileKind::Utf16 && !reading.problem.contains(QStringLiteral("UTF-16")))
            std::abort();
        if (kind == kalivo::FileKind::Utf32 && !reading.problem.contains(QStringLiteral("UTF-32")))
            std::abort();
        return 0;
    }
    const kalivo::BackupFields& f = *reading.fields;
    const bool old = f.oldLayout;
    if (old != (lines.size() == kalivo::OldBackupLineCount)) std::abort();
    const int last = old ? kalivo::OldBackupLineCount : kalivo::BackupLineCount;
    if (lines.size() < last || kalivo::NonBlankLineAfter(lines, last) != 0) std::abort();
    if (kalivo::ReadRecurLines(lines).fields) std::abort();
    const auto isColor = [](const QString& color) {
        const QString trimmed = kalivo::trimBlanks(color);
        return trimmed.size() == 7 && kalivo::HexColorValue(trimmed).has_value();
    };
    for (const auto* colors : {&f.fontColors, &f.backColors})
        for (const QString& color : *colors)
            if (!isColor(color)) std::abort();
    for (const QString* label : {&f.numericBack, &f.numericFont, &f.headingBack, &f.headingFont})
        if (!isColor(*label)) std::abort();

    // "Create Calendar" makes no page, and so no backup, for a month it does
    // not know; a backup's first line is always a month's name.
    if (kalivo::MonthNumber(reading.fields->cboMonth) == 0) return 0;
    const QString text = kalivo::BackupText(InputsOf(*reading.fields));
    const QString saved = fz::FilePath(QStringLiteral("saved.qvb"));
    if (!kalivo::WriteTextFileToReadBack(saved, text, &reason, fz::Limit)) return 0;
    if (fz::Bytes(saved) != text.toUtf8()) std::abort();
    QStringList back;
    if (!kalivo::ReadTextLines(saved, &back, &reason, fz::Limit)) std::abort();
    if (back.size() != kalivo::BackupLineCount) std::abort();
    const kalivo::BackupReading again = kalivo::ReadBackupLines(back);
    if (!again.fields || again.fields->oldLayout) std::abort();
    if (!(*again.fields == SavedAgain(f))) std::abort();
    if (kalivo::BackupText(InputsOf(*again.fields)) != text) std::abort();
    const kalivo::BackupReading edited =
        kalivo::ReadBackupLines(back + QStringList{QString(), QStringLiteral(" \t")});
    bool sizesAreNumbers = true;
    for (const QString* value : {&f.txtGrWd, &f.txtGrHt, &f.footer.txtBBHT, &f.footer.txtBBWd})
        sizesAreNumbers = sizesAreNumbers && kalivo::IsNumberOrNothing(kalivo::encodeLineBreaks(*value));
    if (sizesAreNumbers != edited.fields.has_value()) std::abort();
    if (edited.fields && !(*edited.fields == *again.fields)) std::abort();
    if (!edited.fields && !edited.problem.endsWith(kalivo::BlankLinesAdvice)) std::abort();
    return 0;
}
