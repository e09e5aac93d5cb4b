#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFiles.h"
#include "month_editors/RecurFile.h"
#include "month_editors/RecurPlacing.h"
#include "platform/TextFile.h"

// Besides not crashing, the settings of an accepted file, saved as the
// window's Save saves them and read back as its Import reads them, must give
// a file of 54 lines with the same settings and the same text again, and
// placing them on any month must stay within the 31 days.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fz = kalivo::fuzz;
    const QString input = fz::InputFile(data, size, QStringLiteral("input.rec"));
    QStringList lines;
    QString reason;
    if (!kalivo::ReadTextLines(input, &lines, &reason, fz::Limit)) return 0;
    const kalivo::RecurReading reading = kalivo::ReadRecurLines(lines);
    if (!reading.fields) {
        if (reading.problem.isEmpty()) std::abort();
        return 0;
    }
    const kalivo::RecurSettings& settings = *reading.fields;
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
