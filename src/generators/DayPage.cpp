#include "generators/DayPage.h"

#include "common/PageHead.h"
#include "common/Text.h"

#include <array>

namespace kalivo {

namespace {

const std::array<const char*, HourlyBoxCount> hourlyTimes = {
    "7:00", "8:00", "9:00", "10:00", "11:00", "12:00", "1:00", "2:00", "3:00", "4:00", "5:00", "6:00"};

const std::array<const char*, HalfHourlyBoxCount> halfHourlyTimes = {
    "7:00",  "7:30", "8:00", "8:30", "9:00", "9:30", "10:00", "10:30", "11:00", "11:30", "12:00",
    "12:30", "1:00", "1:30", "2:00", "2:30", "3:00", "3:30",  "4:00",  "4:30",  "5:00",  "5:30"};

QString startText(const QString& time, const char* noun) {
    return QStringLiteral("&nbsp;<!--") + time + u' ' + QLatin1String(noun) + QStringLiteral(" -->") + CRLF;
}

}  // namespace

QString HourlyTime(int box) {
    if (box < 1 || box > HourlyBoxCount) return {};
    return QLatin1String(hourlyTimes[static_cast<std::size_t>(box - 1)]);
}

QString HalfHourlyTime(int box) {
    if (box < 1 || box > HalfHourlyBoxCount) return {};
    return QLatin1String(halfHourlyTimes[static_cast<std::size_t>(box - 1)]);
}

QString HourlyStartText(int box) {
    if (box < 1 || box > HourlyBoxCount) return {};
    // The first box's comment is singular; pages made earlier carry it that way.
    return startText(HourlyTime(box), box == 1 ? "event" : "events");
}

QString HalfHourlyStartText(int box) {
    if (box < 1 || box > HalfHourlyBoxCount) return {};
    return startText(HalfHourlyTime(box), "events");
}

QStringList HourlyStartTexts() {
    QStringList texts;
    for (int box = 1; box <= HourlyBoxCount; ++box) texts << HourlyStartText(box);
    return texts;
}

QStringList HalfHourlyStartTexts() {
    QStringList texts;
    for (int box = 1; box <= HalfHourlyBoxCount; ++box) texts << HalfHourlyStartText(box);
    return texts;
}

QString DateLine(const QString& weekday, const QString& month, const QString& day, const QString& year) {
    return trimBlanks(weekday) + QStringLiteral(", ") + trimBlanks(month) + u' ' + trimBlanks(day) +
           QStringLiteral(", ") + trimBlanks(year);
}

bool NeedsDefaultTitle(const QString& titleBox) {
    return titleBox.isEmpty() || titleBox == TitlePlaceholder;
}

QString DefaultTitle(const QString& titleBox, const QString& dateLine) {
    return NeedsDefaultTitle(titleBox) ? dateLine : titleBox;
}

QString TimeRow(const QString& time, const QString& eventBox) {
    // Only one-digit hours are set off by a non-breaking space.
    const bool twoDigitHour = time.indexOf(u':') == 2;
    return QStringLiteral("<TR><TD>") + (twoDigitHour ? QString() : QStringLiteral("&nbsp;")) + time +
           QStringLiteral("</TD>") + CRLF + QStringLiteral("<TD>") + trimBlanks(eventBox) +
           QStringLiteral("</TD></TR>") + CRLF;
}

DayCheck CheckDay(const DayChoices& choices) {
    // Only the length is checked; the window accepts any four characters as the year.
    if (choices.yearText.size() != 4) return DayCheck::Year;
    if (!choices.optFull && !choices.optHalf) return DayCheck::HourFormatChoice;
    if (!choices.optHtml && !choices.optCode) return DayCheck::OutputChoice;
    return DayCheck::Passed;
}

QString DayCheckMessage(DayCheck check) {
    switch (check) {
        case DayCheck::Year:
            return QStringLiteral("Please enter a valid year.");
        case DayCheck::HourFormatChoice:
            return QStringLiteral("Please select either a full hour or half hour format.");
        case DayCheck::OutputChoice:
            return QStringLiteral("Please select a full HTML document or HTML code only.");
        case DayCheck::Passed:
            break;
    }
    return {};
}

QString DayCheckFocus(DayCheck check) {
    switch (check) {
        case DayCheck::Year:
            return QStringLiteral("txtYear");
        case DayCheck::HourFormatChoice:
            return QStringLiteral("optFull");
        case DayCheck::OutputChoice:
            return QStringLiteral("optHtml");
        case DayCheck::Passed:
            break;
    }
    return {};
}

QString DayPage(const DayPageInputs& inputs) {
    const bool full = inputs.format == HourFormat::Full;
    const int rowCount = full ? HourlyBoxCount : HalfHourlyBoxCount;
    QString rows;
    for (int box = 1; box <= rowCount; ++box) {
        const QString time = full ? HourlyTime(box) : HalfHourlyTime(box);
        rows += TimeRow(time, inputs.events.value(box - 1));
    }

    const QString tableOpen = QStringLiteral("<CENTER><TABLE CELLPADDING=4 CELLSPACING=2 BORDER=1>") + CRLF;
    const QString tableClose = QStringLiteral("</TABLE></CENTER>") + CRLF;
    const QString post = trimBlanks(inputs.postText);

    if (inputs.mode == OutputMode::Code) return tableOpen + rows + tableClose + post;

    const QString title = trimBlanks(inputs.title);
    return PageHead(title) + QStringLiteral("<BODY BGCOLOR=") + Q + QStringLiteral("WHITE") + Q +
           QStringLiteral(">") + CRLF + QStringLiteral("<H1>") + title + QStringLiteral("</H1>") + CRLF +
           trimBlanks(inputs.preText) + CRLF + tableOpen + rows + tableClose + CRLF + post + CRLF +
           QStringLiteral("</BODY></HTML>");
}

}  // namespace kalivo
