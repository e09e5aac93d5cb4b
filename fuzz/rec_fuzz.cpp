#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "month_editors/RecurFile.h"
#include "month_editors/RecurPlacing.h"
#include "platform/TextFile.h"

// Besides not crashing, the settings of an accepted file must write the same
// file again when read back, and placing them on any month must stay within
// the 31 days.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = kalivo::SplitLines(
        kalivo::DecodeText(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    const kalivo::RecurReading reading = kalivo::ReadRecurLines(lines);
    if (!reading.fields) {
        if (reading.problem.isEmpty()) std::abort();
        return 0;
    }
    const kalivo::RecurSettings& settings = *reading.fields;
    const QString text = kalivo::RecurFileText(settings);
    const kalivo::RecurReading again = kalivo::ReadRecurLines(kalivo::SplitLines(text));
    if (!again.fields || kalivo::RecurFileText(*again.fields) != text) std::abort();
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
