#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFiles.h"
#include "common/FileKind.h"
#include "common/FileLines.h"
#include "common/Text.h"
#include "month/BackupImport.h"
#include "month_editors/RecurFile.h"
#include "month_editors/RecurPlacing.h"
#include "platform/TextFile.h"

// Besides not crashing, an accepted file must have 54 lines with nothing but
// blank lines after them and be no backup file; its settings, saved as the
// window's Save saves them and read back as its Import reads them, must give a
// file of 54 lines with the same settings and the same text again; with blank
// lines an editor adds, the same settings when its dates are numbers or
// nothing, and a refusal with the advice that reads it otherwise; and placing
// them on any month must stay within the 31 days, each monthly event on the
// day its date begins with. A file the reader refuses must be refused with a
// reason, one of another kind as that kind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fz = kalivo::fuzz;
    const QString input = fz::InputFile(data, size, QStringLiteral("input.rec"));
    QStringList lines;
    QString reason;
    if (!kalivo::ReadTextLines(input, &lines, &reason, fz::Limit)) return 0;
    const kalivo::RecurReading reading = kalivo::ReadRecurLines(lines);
    if (!reading.fields) {
        if (reading.problem.isEmpty()) std::abort();
        const kalivo::FileKind kind = kalivo::KindOfLines(lines);
        if (kind == kalivo::FileKind::Utf16 && !reading.problem.contains(QStringLiteral("UTF-16")))
            std::abort();
        if (kind == kalivo::FileKind::Utf32 && !reading.problem.contains(QStringLiteral("UTF-32")))
            std::abort();
        return 0;
    }
    const kalivo::RecurSettings& settings = *reading.fields;
    if (kalivo::NonBlankLineAfter(lines, kalivo::RecurLineCount) != 0) std::abort();
    if (kalivo::ReadBackupLines(lines).fields) std::abort();
    const QString text = kalivo::RecurFileText(settings);
    const QString saved = fz::FilePath(QStringLiteral("saved.rec"));
    if (!kalivo::WriteTextFileToReadBack(saved, text, &reason, fz::Limit)) return 0;
    if (fz::Bytes(saved) != text.toUtf8()) std::abort();
    QStringList back;
    if (!kalivo::ReadTextLines(saved, &back, &reason, fz::Limit)) std::abort();
    if (back.size() != kalivo::RecurLineCount) std::abort();
    const kalivo::RecurReading again = kalivo::ReadRecurLines(back);
    if (!again.fields || !(*again.fields == settings) || kalivo::RecurFileText(*again.fields) != text)
        std::abort();
    const kalivo::RecurReading edited =
        kalivo::ReadRecurLines(back + QStringList{QString(), QStringLiteral("  ")});
    bool datesAreNumbers = true;
    for (const kalivo::MonthlyRecur& monthly : settings.monthly)
        datesAreNumbers =
            datesAreNumbers && kalivo::IsNumberOrNothing(kalivo::encodeLineBreaks(monthly.date));
    if (datesAreNumbers != edited.fields.has_value()) std::abort();
    if (edited.fields && !(*edited.fields == settings)) std::abort();
    if (!edited.fields && !edited.problem.endsWith(kalivo::BlankLinesAdvice)) std::abort();
    for (const kalivo::MonthlyRecur& monthly : settings.monthly) {
        const auto day = kalivo::MonthlyEventDay(monthly.date);
        if (!day) continue;
        // The day's digits stand at the start of the date, after blanks and a "+".
        const QString digits = kalivo::trimBlanks(monthly.date);
        qsizetype i = digits.startsWith(u'+') ? 1 : 0;
        while (i < digits.size() && digits.at(i) == u'0') ++i;
        if (!digits.mid(i).startsWith(QString::number(*day))) std::abort();
    }
    for (int firstDay = 1; firstDay <= 7; ++firstDay) {
        for (int monthDays = 28; monthDays <= 31; ++monthDays) {
            kalivo::RecurDayTexts entries;
            kalivo::PlaceDailyEvent(settings, entries);
            kalivo::PlaceWeeklyEvents(settings, firstDay, monthDays, entries);
            kalivo::PlaceMonthlyEvents(settings, entries);
        }
    }
    return 0;
}
