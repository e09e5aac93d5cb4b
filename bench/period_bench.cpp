#include "PageBench.h"

#include "calendar/YearText.h"
#include "calendar/modCalDec.h"
#include "common/BorderPreset.h"
#include "common/OutputMode.h"
#include "generators/PeriodPage.h"
#include "generators/QuarterPage.h"
#include "generators/frmFisYr.h"
#include "generators/frmQtr.h"
#include "generators/frmYr.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace kalivo::bench {

namespace {

constexpr QLatin1StringView Year{"1998"};

// The year window's page from tables that hold the year's rows.
QString YearPage(const modCalDec& tables, int type) {
    const auto& q = tables.QuarterRowTable[static_cast<std::size_t>(type)];
    return PeriodPage(QString(Year), borderNumbers(BorderPreset::Medium),
                      PeriodRows({q[1], q[2], q[3], q[4]}), OutputMode::Html);
}

// The fiscal-year window's page: October to December of one type, January to
// September of the next.
QString FiscalYearPage(const modCalDec& tables, int type, int nextType) {
    const auto& first = tables.QuarterRowTable[static_cast<std::size_t>(type)];
    const auto& second = tables.QuarterRowTable[static_cast<std::size_t>(nextType)];
    return PeriodPage(QStringLiteral("Fiscal Year 1998 - 1999"), borderNumbers(BorderPreset::Medium),
                      PeriodRows({first[4], second[1], second[2], second[3]}), OutputMode::Html);
}

// The quarter window's page with all four quarters ticked.
QString QuarterPage(const modCalDec& tables, int type) {
    const auto& q = tables.QuarterRowTable[static_cast<std::size_t>(type)];
    return PeriodPage(QString(Year), borderNumbers(BorderPreset::Medium),
                      QuarterBlocks({q[1], q[2], q[3], q[4]}, {true, true, true, true}), OutputMode::Html);
}

// The tables as a window's create step leaves them: the year's type found
// and its rows filled, after an Exit emptied them.
int FillYear(modCalDec& tables, std::int16_t year) {
    tables.ReleaseYearRef();
    tables.ReleaseQuarterRows();
    const int type = tables.FindYearType(year);
    tables.LoadYear(type);
    return type;
}

std::shared_ptr<modCalDec> FilledTables() {
    auto tables = std::make_shared<modCalDec>();
    tables->LoadYear(tables->FindYearType(1998));
    tables->LoadYear(tables->FindYearType(1999));
    return tables;
}

// The pages the windows make for 1998 with their other boxes as they load:
// an empty title, "Medium", "HTML".
QString ProgramsYearPage() {
    ProgramRun run;
    frmYr& window = run.program.form<frmYr>();
    window.txtYr->setText(Year);
    window.cmdCreate->click();
    return OutputPage(run.program);
}

QString ProgramsFiscalYearPage() {
    ProgramRun run;
    frmFisYr& window = run.program.form<frmFisYr>();
    window.txtFisYr->setText(Year);
    window.cmdCreate->click();
    return OutputPage(run.program);
}

// All four boxes of "Multiple Quarters" ticked.
QString ProgramsQuarterPage() {
    ProgramRun run;
    frmQtr& window = run.program.form<frmQtr>();
    window.txtYear->setText(Year);
    for (QCheckBox* box : {window.optMQ1, window.optMQ2, window.optMQ3, window.optMQ4}) box->click();
    window.cmdCreate->click();
    return OutputPage(run.program);
}

}  // namespace

void RegisterPeriodPages() {
    const QString yearPage = ProgramsYearPage();
    const QString fiscalYearPage = ProgramsFiscalYearPage();
    const QString quarterPage = ProgramsQuarterPage();

    const auto filled = FilledTables();
    const int type = filled->FindYearType(1998);
    const int nextType = filled->FindYearType(1999);

    // Each page from tables already filled, beside the copy of its output.
    RegisterPage("YearPage 1998", yearPage, [filled, type] { return YearPage(*filled, type); });
    RegisterPage("FiscalYearPage 1998", fiscalYearPage,
                 [filled, type, nextType] { return FiscalYearPage(*filled, type, nextType); });
    RegisterPage("QuarterPage 1998 all four", quarterPage,
                 [filled, type] { return QuarterPage(*filled, type); });

    // The table fill alone, and the whole create step: fill, then page.
    RegisterStep("YearTables 1998 fill",
                 [tables = std::make_shared<modCalDec>()] { return FillYear(*tables, 1998); });
    RegisterPageStep("YearPage 1998 with fill", yearPage, [tables = std::make_shared<modCalDec>()] {
        const int t = FillYear(*tables, *YearFromText(QString(Year)));
        return YearPage(*tables, t);
    });
    RegisterPageStep("FiscalYearPage 1998 with fill", fiscalYearPage,
                     [tables = std::make_shared<modCalDec>()] {
                         const int t = FillYear(*tables, 1998);
                         const int u = tables->FindYearType(1999);
                         tables->LoadYear(u);
                         return FiscalYearPage(*tables, t, u);
                     });
    RegisterPageStep("QuarterPage 1998 with fill", quarterPage, [tables = std::make_shared<modCalDec>()] {
        return QuarterPage(*tables, FillYear(*tables, 1998));
    });
    // 1998 is of type 5, a common year that begins on a Thursday: the row is
    // the first quarter of the program's year page.
    if (yearPage.contains(QuarterRow(5, 1))) {
        RegisterStep("QuarterRow 5 1", [] { return QuarterRow(5, 1); });
    } else {
        std::fprintf(
            stderr, "kalivo_bench: \"QuarterRow 5 1\" is not the first quarter of the program's 1998 page\n");
        NoteFailure();
    }
}

}  // namespace kalivo::bench
