#include "month_editors/MultiEvents.h"

#include "month_editors/DayEvents.h"

namespace kalivo {

namespace {

// True when the text is nothing but "<BR>" repeated: the padding "Add These Events" gives a day.
bool onlyLineBreaks(QStringView text) {
    while (text.startsWith(LineBreakTag)) text = text.mid(LineBreakTag.size());
    return text.isEmpty();
}

}  // namespace

MultiBoxes LoadEvent(const QString& dayText) {
    MultiBoxes boxes;
    QString rest = dayText;
    if (rest.startsWith(LineBreakTag)) rest.remove(0, LineBreakTag.size());

    // Events end at the line break "<BR>" alone. Cutting at any ">" and dropping
    // the four characters before it would tear other tags apart ("<B>Gym</B>")
    // and lose characters every time a day is opened and added again.
    for (int box = 0; box < MultiBoxCount && !rest.isEmpty(); ++box) {
        const qsizetype end = rest.indexOf(LineBreakTag);
        if (end < 0) {
            boxes[box] = rest;
            break;
        }
        const QString after = rest.mid(end + LineBreakTag.size());
        // The window has no eighth box: rather than drop a long day's later events, the last box
        // shows them all, and Add writes them back as they were.
        if (box == MultiBoxCount - 1 && !onlyLineBreaks(after)) {
            boxes[box] = rest.endsWith(LineBreakTag) ? rest.chopped(LineBreakTag.size()) : rest;
            break;
        }
        boxes[box] = rest.left(end);
        rest = after;
    }
    return boxes;
}

MultiBoxes LoadedBoxes(const QString& dayText) {
    MultiBoxes boxes = LoadEvent(dayText);
    for (QString& box : boxes)
        if (box == LineBreakTag) box.clear();
    return boxes;
}

int CheckEvent(const MultiBoxes& boxes) {
    int eventCount = 0;
    for (int k = 1; k <= MultiBoxCount; ++k)
        if (!boxes[k - 1].isEmpty()) eventCount = k;
    return eventCount;
}

QString WriteEvent(const MultiBoxes& boxes, int eventCount) {
    QString multiText;
    for (int k = 0; k < eventCount && k < MultiBoxCount; ++k) multiText += boxes[k] % LineBreakTag;
    return multiText;
}

QString MultiHeadingCaption(int day) {
    return QStringLiteral("Multiple Events For Day ") + QString::number(day);
}

QString MultiAddCaption(int day) {
    return QStringLiteral("Add Events For Day ") + QString::number(day);
}

int MultiAddCaptionDay(const QString& caption) {
    for (int day = 1; day <= DayBoxCount; ++day)
        if (caption == MultiAddCaption(day)) return day;
    return 0;
}

}  // namespace kalivo
