#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace kalivo {

// One row of MonthTable: the weekday of the 1st (1 = Sunday .. 7 = Saturday),
// the number of days and the number of Sunday-to-Saturday week rows.
struct MonthRow {
    std::int16_t FirstDay = 0;
    std::int16_t MonthDays = 0;
    std::int16_t WeekRows = 0;

    friend bool operator==(const MonthRow&, const MonthRow&) = default;
};

// The calendar tables shared by every window for one run. Each reader fills the
// table it reads right before reading it; several Exit commands release them.
// An entry that holds no value is std::nullopt (or the empty text).
class modCalDec {
public:
    static constexpr int YearTypes = 14;

    // Positions 0..29; a year of CycleYear r has its YearType at position r + 1.
    std::array<std::optional<std::int16_t>, 30> YearRefTable{};
    // Rows 1..168 at (YearType - 1) * 12 + month; element 0 is never used.
    std::array<std::optional<MonthRow>, 169> MonthTable{};
    // [YearType 1..14][quarter 1..4]; index 0 of either is never used.
    std::array<std::array<QString, 5>, 15> QuarterRowTable{};

    void LoadYearRef();
    void LoadMonth();
    // LoadYear1 .. LoadYear14 in one: writes the four QuarterRows of one YearType.
    void LoadYear(int yearType);

    void ReleaseYearRef();
    void ReleaseMonth();
    void ReleaseQuarterRows();

    // Fills YearRefTable and reads the YearType (1..14) of a whole year.
    int FindYearType(std::int16_t year);
    // Fills MonthTable and reads the row of a YearType and a month 1..12.
    MonthRow MonthOf(int yearType, int month);
};

// The place of a year in the 28-year cycle, 1..28, also for 0 and negative years.
int CycleYear(int year);

// The Gregorian facts of a YearType's month, as LoadMonth writes them.
MonthRow GregorianMonth(int yearType, int month);

// The month number 1..12 of a month text (blanks at both ends removed, exact
// comparison with "January".."December"), 0 when it names no month.
int MonthNumber(const QString& monthText);

// The English month name of a month 1..12.
QString MonthName(int month);

// The QuarterRow text of a YearType and quarter 1..4, with CR LF after each line.
QString QuarterRow(int yearType, int quarter);

}  // namespace kalivo
