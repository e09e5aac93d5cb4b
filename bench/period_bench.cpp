#include "PageBench.h"

#include "calendar/YearText.h"
#include "calendar/modCalDec.h"
#include "common/BorderPreset.h"
#include "common/OutputMode.h"
#include "generators/PeriodPage.h"
#include "generators/QuarterPage.h"

#include <QStringList>

#include <memory>

namespace {

using kalivo::modCalDec;

const QString Year = QStringLiteral("1998");

// The year window's page from tables that hold the year's rows.
QString YearPage(const modCalDec& tables, int type) {
    const auto& q = tables.QuarterRowTable[static_cast<std::size_t>(type)];
    return kalivo::PeriodPage(Year, kalivo::borderNumbers(kalivo::BorderPreset::Medium),
                              kalivo::PeriodRows({q[1], q[2], q[3], q[4]}), kalivo::OutputMode::Html);
}

// The fiscal-year window's page: October to December of one type, January to
// September of the next.
QString FiscalYearPage(const modCalDec& tables, int type, int nextType) {
    const auto& first = tables.QuarterRowTable[static_cast<std::size_t>(type)];
    const auto& second = tables.QuarterRowTable[static_cast<std::size_t>(nextType)];
    return kalivo::PeriodPage(
        QStringLiteral("Fiscal Year 1998 - 1999"), kalivo::borderNumbers(kalivo::BorderPreset::Medium),
        kalivo::PeriodRows({first[4], second[1], second[2], second[3]}), kalivo::OutputMode::Html);
}

// The quarter window's page with all four quarters ticked.
QString QuarterPage(const modCalDec& tables, int type) {
    const auto& q = tables.QuarterRowTable[static_cast<std::size_t>(type)];
    return kalivo::PeriodPage(Year, kalivo::borderNumbers(kalivo::BorderPreset::Medium),
                              kalivo::QuarterBlocks({q[1], q[2], q[3], q[4]}, {true, true, true, true}),
                              kalivo::OutputMode::Html);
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

const bool registered = [] {
    using kalivo::bench::RegisterPage;
    using kalivo::bench::RegisterStep;
    const auto filled = FilledTables();
    const int type = filled->FindYearType(1998);
    const int nextType = filled->FindYearType(1999);

    // Each page from tables already filled, beside the copy of its output.
    RegisterPage("YearPage 1998", [filled, type] { return YearPage(*filled, type); });
    RegisterPage("FiscalYearPage 1998",
                 [filled, type, nextType] { return FiscalYearPage(*filled, type, nextType); });
    RegisterPage("QuarterPage 1998 all four", [filled, type] { return QuarterPage(*filled, type); });

    // The table fill alone, and the whole create step: fill, then page.
    RegisterStep("YearTables 1998 fill",
                 [tables = std::make_shared<modCalDec>()] { return FillYear(*tables, 1998); });
    RegisterStep("YearPage 1998 with fill", [tables = std::make_shared<modCalDec>()] {
        const int t = FillYear(*tables, *kalivo::YearFromText(Year));
        return YearPage(*tables, t);
    });
    RegisterStep("FiscalYearPage 1998 with fill", [tables = std::make_shared<modCalDec>()] {
        const int t = FillYear(*tables, 1998);
        const int u = tables->FindYearType(1999);
        tables->LoadYear(u);
        return FiscalYearPage(*tables, t, u);
    });
    RegisterStep("QuarterPage 1998 with fill", [tables = std::make_shared<modCalDec>()] {
        return QuarterPage(*tables, FillYear(*tables, 1998));
    });
    RegisterStep("QuarterRow 5 1", [] { return kalivo::QuarterRow(5, 1); });
    return true;
}();

}  // namespace
