#include "calendar/modCalDec.h"

#include "common/Text.h"

#include <QStringBuilder>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kalivo {

namespace {

// Position k holds the type of the years whose CycleYear is k - 1; positions 0
// and 1 repeat 28 and 29 and are never read.
constexpr std::array<std::int16_t, 30> YearRefValues = {5, 13, 1,  2, 3, 11, 6,  7, 1, 9, 4, 5, 6, 14, 2,
                                                        3, 4,  12, 7, 1, 2,  10, 5, 6, 7, 8, 3, 4, 5,  13};

constexpr std::array<int, 12> CommonMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool validYearType(int yearType) {
    return yearType >= 1 && yearType <= modCalDec::YearTypes;
}
bool validMonth(int month) {
    return month >= 1 && month <= 12;
}

int daysIn(int yearType, int month) {
    return month == 2 && yearType > 7 ? 29 : CommonMonthDays[static_cast<std::size_t>(month - 1)];
}

int monthRow(int yearType, int month) {
    return (yearType - 1) * 12 + month;
}

// The week lines of a month: two characters per cell, seven cells a line joined
// by single blanks, so every week line is 20 characters, leading and trailing
// blanks included, then CR LF. They are laid out in the object itself.
class WeekLines {
public:
    explicit WeekLines(const MonthRow& row) {
        const int weeks = std::clamp<int>(row.WeekRows, 0, MostWeeks);
        size_ = weeks * LineLength;
        // Blank lines first: the empty cells before the 1st and after the last day stay blank.
        for (int week = 0; week < weeks; ++week) {
            char16_t* line = text_ + week * LineLength;
            std::fill(line, line + 20, u' ');
            line[20] = u'\r';
            line[21] = u'\n';
        }
        // Then the days in order from the weekday of the 1st, a one-digit day after a
        // blank; after Saturday's cell the next day goes to the start of the next line.
        const int leading = std::clamp<int>(row.FirstDay - 1, 0, 6);
        const int days = std::min<int>(row.MonthDays, 7 * weeks - leading);
        char16_t* cell = text_ + 3 * leading;
        for (int day = 1, weekday = leading; day <= days; ++day) {
            if (day >= 10) cell[0] = static_cast<char16_t>(u'0' + day / 10);
            cell[1] = static_cast<char16_t>(u'0' + day % 10);
            if (++weekday < 7) {
                cell += 3;
            } else {
                weekday = 0;
                cell += 4;  // Saturday's two characters, then CR and LF
            }
        }
    }

    QStringView view() const { return QStringView(text_, size_); }

private:
    static constexpr int LineLength = 22;
    static constexpr int MostWeeks = 6;
    char16_t text_[MostWeeks * LineLength];
    qsizetype size_ = 0;
};

void appendMonthBlock(QString& out, int yearType, int month) {
    // The four-week February of a common year beginning on a Thursday keeps
    // the block as tall as its neighbours' by one empty line.
    const bool extraLine = yearType == 5 && month == 2;
    out += u"<td><pre>\r\nSu Mo Tu We Th Fr Sa\r\n" % WeekLines(GregorianMonth(yearType, month)).view() %
           (extraLine ? CRLF : QLatin1StringView()) % u"</pre></td>\r\n";
}

}  // namespace

void modCalDec::LoadYearRef() {
    for (std::size_t k = 0; k < YearRefTable.size(); ++k) YearRefTable[k] = YearRefValues[k];
}

void modCalDec::LoadMonth() {
    for (int t = 1; t <= YearTypes; ++t)
        for (int m = 1; m <= 12; ++m)
            MonthTable[static_cast<std::size_t>(monthRow(t, m))] = GregorianMonth(t, m);
}

void modCalDec::LoadYear(int yearType) {
    if (!validYearType(yearType)) return;
    auto& entries = QuarterRowTable[static_cast<std::size_t>(yearType)];
    for (int q = 1; q <= 4; ++q) entries[static_cast<std::size_t>(q)] = QuarterRow(yearType, q);
}

void modCalDec::ReleaseYearRef() {
    YearRefTable.fill(std::nullopt);
}

void modCalDec::ReleaseMonth() {
    MonthTable.fill(std::nullopt);
}

void modCalDec::ReleaseQuarterRows() {
    for (auto& entries : QuarterRowTable)
        for (auto& text : entries) text = QString();
}

int modCalDec::FindYearType(std::int16_t year) {
    LoadYearRef();
    return *YearRefTable[static_cast<std::size_t>(CycleYear(year) + 1)];
}

MonthRow modCalDec::MonthOf(int yearType, int month) {
    LoadMonth();
    if (!validYearType(yearType) || !validMonth(month)) return {};
    return *MonthTable[static_cast<std::size_t>(monthRow(yearType, month))];
}

int CycleYear(int year) {
    // year % 28 lies in -27..27 here, so adding 27 keeps the remainder non-negative
    // without overflowing for any int.
    return (year % 28 + 27) % 28 + 1;
}

MonthRow GregorianMonth(int yearType, int month) {
    if (!validYearType(yearType) || !validMonth(month)) return {};
    int firstDay = (yearType - 1) % 7 + 1;
    for (int m = 1; m < month; ++m) firstDay = (firstDay - 1 + daysIn(yearType, m)) % 7 + 1;
    const int days = daysIn(yearType, month);
    const int weekRows = (firstDay - 1 + days + 6) / 7;
    return {static_cast<std::int16_t>(firstDay), static_cast<std::int16_t>(days),
            static_cast<std::int16_t>(weekRows)};
}

int MonthNumber(const QString& monthText) {
    const QString name = trimBlanks(monthText);
    for (int m = 1; m <= 12; ++m)
        if (name == MonthName(m)) return m;
    return 0;
}

QString MonthName(int month) {
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return validMonth(month) ? names.at(month - 1) : QString();
}

QString QuarterRow(int yearType, int quarter) {
    if (!validYearType(yearType) || quarter < 1 || quarter > 4) return {};
    const int first = 3 * quarter - 2;
    QString out;
    ReserveForAppends(out, 632);  // the longest row
    out += u"<tr><th><font size=5>" % MonthName(first) % u"</font></th>\r\n";
    for (int m = first + 1; m <= first + 2; ++m)
        out += u"<th><font size=5>" % MonthName(m) % u"</font></th>\r\n";
    out += u"</tr><tr>\r\n"_s;
    for (int m = first; m <= first + 2; ++m) {
        appendMonthBlock(out, yearType, m);
        if (m != first + 2) out += CRLF;
    }
    out += u"</tr>\r\n"_s;
    return out;
}

}  // namespace kalivo
