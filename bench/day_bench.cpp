#include "PageBench.h"

#include "common/OutputMode.h"
#include "generators/DayPage.h"
#include "generators/frmDay.h"

#include <QPushButton>
#include <QRadioButton>

namespace kalivo::bench {

namespace {

// The single-day window's inputs for the half-hourly table with every box at
// its start text, the largest day page, on the bench desktop's date.
DayPageInputs HalfHourlyStartPage() {
    DayPageInputs inputs;
    inputs.title = DefaultTitle(QString(TitlePlaceholder),
                                DateLine(QStringLiteral("Wednesday"), QStringLiteral("June"),
                                         QStringLiteral("10"), QStringLiteral("1998")));
    inputs.preText = QString(PreTextPlaceholder);
    inputs.postText = QString(PostTextPlaceholder);
    inputs.format = HourFormat::Half;
    inputs.events = HalfHourlyStartTexts();
    inputs.mode = OutputMode::Html;
    return inputs;
}

// The window as it loads, "Half Hour" chosen, "Create" pressed.
QString ProgramsHalfHourlyPage() {
    ProgramRun run;
    frmDay& window = run.program.form<frmDay>();
    window.optHalf->click();
    window.cmdCreate->click();
    return OutputPage(run.program);
}

}  // namespace

void RegisterDayPages() {
    RegisterPage("DayPage half-hourly", ProgramsHalfHourlyPage(),
                 [in = HalfHourlyStartPage()] { return DayPage(in); });
    // The window's title step before the page: the date line and the default title.
    RegisterStep("DayPage title step", [placeholder = QString(TitlePlaceholder)] {
        return DefaultTitle(placeholder, DateLine(QStringLiteral("Wednesday"), QStringLiteral("June"),
                                                  QStringLiteral("10"), QStringLiteral("1998")));
    });
}

}  // namespace kalivo::bench
