#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFiles.h"
#include "calendar/modCalDec.h"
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

// The fields that come back exactly as they were read, the day texts as the
// page uses them: trimmed, and "<BR><BR><BR>" when none holds anything.
bool SameValues(const kalivo::BackupFields& read, const kalivo::BackupFields& again) {
    bool anyDay = false;
    for (const QString& day : read.dayTexts) anyDay = anyDay || !kalivo::trimBlanks(day).isEmpty();
    for (std::size_t d = 0; d < read.dayTexts.size(); ++d) {
        const QString day = anyDay ? kalivo::trimBlanks(read.dayTexts[d]) : QStringLiteral("<BR><BR><BR>");
        if (again.dayTexts[d] != day) return false;
    }
    const auto& a = read.footer;
    const auto& b = again.footer;
    return read.cboMonth == again.cboMonth && read.txtYear == again.txtYear &&
           read.txtTitle == again.txtTitle && read.txtBckGrnd == again.txtBckGrnd &&
           read.txtGraphic == again.txtGraphic && read.fontColors == again.fontColors &&
           read.backColors == again.backColors && read.txtPre == again.txtPre &&
           read.txtPost == again.txtPost && read.txtGrWd == again.txtGrWd && read.txtGrHt == again.txtGrHt &&
           a.txtURL == b.txtURL && a.txtFrame == b.txtFrame && a.txtBB == b.txtBB && a.txtBBWd == b.txtBBWd &&
           a.txtBBHT == b.txtBBHT && a.txtII == b.txtII && a.txtPhone == b.txtPhone &&
           a.txtEMail == b.txtEMail;
}

}  // namespace

// Besides not crashing, a file the reader accepts must have one of the two
// layouts with nothing but blank lines after it, must be no recurring-events
// file, every colour it hands to the colour window and its labels must be a
// colour the previews can show, and the backup made from what it read, saved
// as the output window saves it and read back as the import reads it, with or
// without blank lines an editor adds, must be a file of 118 lines that gives
// the same values and the same text again. A file the reader refuses must be
// refused with a reason, a UTF-16 file as such.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fz = kalivo::fuzz;
    const QString input = fz::InputFile(data, size, QStringLiteral("input.qvb"));
    QStringList lines;
    QString reason;
    if (!kalivo::ReadTextLines(input, &lines, &reason, fz::Limit)) return 0;
    const kalivo::BackupReading reading = kalivo::ReadBackupLines(lines);
    if (!reading.fields) {
        if (reading.problem.isEmpty()) std::abort();
        if (kalivo::LooksLikeUtf16(lines) && reading.problem != kalivo::Utf16Problem) std::abort();
        return 0;
    }
    const kalivo::BackupFields& f = *reading.fields;
    const bool old = f.oldLayout;
    if (old != (lines.size() < kalivo::BackupLineCount)) std::abort();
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
    if (!SameValues(f, *again.fields)) std::abort();
    if (kalivo::BackupText(InputsOf(*again.fields)) != text) std::abort();
    const kalivo::BackupReading edited =
        kalivo::ReadBackupLines(back + QStringList{QString(), QStringLiteral(" \t")});
    if (!edited.fields || kalivo::BackupText(InputsOf(*edited.fields)) != text) std::abort();
    return 0;
}
