#include "month/BackupText.h"

#include "common/Text.h"

namespace kalivo {

QString BackupText(const MonthPageInputs& in) {
    MonthDayEventTexts events = MonthDayEvents(in);
    EmptyEventsRule(events);
    const ColorSlot numeric = NumericColors(in);
    const ColorSlot heading = HeadingColors(in);

    QString text;
    const auto line = [&text](const QString& value) { text += encodeLineBreaks(value) % CRLF; };
    line(trimBlanks(in.cboMonth));
    line(trimBlanks(in.txtYear));
    line(TitleMarkup(in));
    line(trimBlanks(in.txtBckGrnd));
    line(trimBlanks(in.txtGraphic));
    line(numeric.background);
    line(numeric.font);
    line(heading.background);
    line(heading.font);
    for (int d = 1; d <= 31; ++d) line(events[d]);
    for (const ColorSlot& slot : in.colors) line(slot.font);
    for (const ColorSlot& slot : in.colors) line(slot.background);
    line(PreTextMarkup(in));
    line(PostTextMarkup(in));
    line(trimBlanks(in.txtGrWd));
    line(trimBlanks(in.txtGrHt));
    line(trimBlanks(in.footer.txtURL));
    line(trimBlanks(in.footer.txtBB));
    // The back-button image's size is stored height first, the graphic's width first.
    line(trimBlanks(in.footer.txtBBHT));
    line(trimBlanks(in.footer.txtBBWd));
    line(trimBlanks(in.footer.txtII));
    line(trimBlanks(in.footer.txtPhone));
    line(trimBlanks(in.footer.txtEMail));
    line(trimBlanks(in.footer.txtFrame));
    return text;
}

}  // namespace kalivo
