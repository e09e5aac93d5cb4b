#include "PageBench.h"

#include "common/OutputMode.h"
#include "generators/DayPage.h"

namespace {

// The single-day window's inputs for the half-hourly table with every box at
// its start text, the largest day page.
kalivo::DayPageInputs HalfHourlyStartPage() {
    kalivo::DayPageInputs inputs;
    inputs.title = kalivo::DefaultTitle(kalivo::TitlePlaceholder,
                                        kalivo::DateLine(QStringLiteral("Wednesday"), QStringLiteral("June"),
                                                         QStringLiteral("10"), QStringLiteral("1998")));
    inputs.preText = kalivo::PreTextPlaceholder;
    inputs.postText = kalivo::PostTextPlaceholder;
    inputs.format = kalivo::HourFormat::Half;
    inputs.events = kalivo::HalfHourlyStartTexts();
    inputs.mode = kalivo::OutputMode::Html;
    return inputs;
}

const bool registered = [] {
    kalivo::bench::RegisterPage("DayPage half-hourly",
                                [in = HalfHourlyStartPage()] { return kalivo::DayPage(in); });
    // The window's title step before the page: the date line and the default title.
    kalivo::bench::RegisterStep("DayPage title step", [] {
        return kalivo::DefaultTitle(kalivo::TitlePlaceholder,
                                    kalivo::DateLine(QStringLiteral("Wednesday"), QStringLiteral("June"),
                                                     QStringLiteral("10"), QStringLiteral("1998")));
    });
    return true;
}();

}  // namespace
