/*
 * Holds one fixed table that ties each generator window to its back-button captions and to the
 * calls that show it, unload it and release its tables. A caller looks a caption up and calls
 * through the route it gets, so it needs no generator type of its own. The function templates
 * supply those calls for each window class.
 */
#include "shell/Generators.h"

#include "common/BackCaption.h"
#include "generators/frmDay.h"
#include "generators/frmFisYr.h"
#include "generators/frmQtr.h"
#include "generators/frmYr.h"
#include "month/frmMonth.h"
#include "platform/Program.h"

#include "platform/Controls.h"

namespace kalivo {

namespace {

// The title is emptied before the window shows, so the old one is not seen; other inputs are not
// touched here.
template <class W>
void emptyTitleAndShow(Program& program) {
    W& window = program.form<W>();
    window.txtTitle->clear();
    window.Show();
}

template <class W>
void show(Program& program) {
    program.form<W>().Show();
}

template <class W>
void unload(Program& program) {
    program.unload<W>();
}

// The single day reads no calendar table.
void releaseNothing(Program&) {}

// Shared by the quarter, year and fiscal year routes.
void releaseQuarterTables(Program& program) {
    program.tables.ReleaseYearRef();
    program.tables.ReleaseQuarterRows();
}

void releaseMonthTables(Program& program) {
    program.tables.ReleaseYearRef();
    program.tables.ReleaseMonth();
}

// The four function pointers have one type, so two of them swapped in a row would still compile;
// keep the field order of GeneratorRoute.
constexpr GeneratorRoute Routes[] = {
    {BackCaption::MonthCreation, BackCaption::HelpMonth, &emptyTitleAndShow<frmMonth>, &show<frmMonth>,
     &unload<frmMonth>, &releaseMonthTables},
    {BackCaption::DayCreation, BackCaption::HelpDay, &emptyTitleAndShow<frmDay>, &show<frmDay>,
     &unload<frmDay>, &releaseNothing},
    {BackCaption::QuarterCreation, BackCaption::HelpQuarter, &emptyTitleAndShow<frmQtr>, &show<frmQtr>,
     &unload<frmQtr>, &releaseQuarterTables},
    {BackCaption::YearCreation, BackCaption::HelpYear, &emptyTitleAndShow<frmYr>, &show<frmYr>,
     &unload<frmYr>, &releaseQuarterTables},
    {BackCaption::FiscalYearCreation, BackCaption::HelpFiscalYear, &emptyTitleAndShow<frmFisYr>,
     &show<frmFisYr>, &unload<frmFisYr>, &releaseQuarterTables},
};

}  // namespace

// The match is exact, case included: "Back To Year Creation" finds the year row, "Back to Year"
// does not. The pointer leads into the static table and stays valid after windows are unloaded.
const GeneratorRoute* RouteForDataCaption(const QString& caption) {
    for (const GeneratorRoute& route : Routes)
        if (route.dataCaption == caption) return &route;
    return nullptr;
}

const GeneratorRoute* RouteForHelpCaption(const QString& caption) {
    for (const GeneratorRoute& route : Routes)
        if (route.helpCaption == caption) return &route;
    return nullptr;
}

}  // namespace kalivo
