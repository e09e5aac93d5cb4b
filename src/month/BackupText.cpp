/*
 * Gathers the inputs of a month page into the values of its backup file, then writes them out as
 * numbered lines. The helpers that build the page also prepare the title, the day texts and the
 * heading and number colours, so those values agree with the page.
 */
#include "month/BackupText.h"

#include "common/Text.h"
#include "month/BackupLayout.h"

namespace kalivo {

BackupFields BackupValues(const MonthPageInputs& in) {
    MonthDayEventTexts events = MonthDayEvents(in);
    // Has to run before the day texts are copied: a month with no day text gets "<BR><BR><BR>" for
    // every day, as on the page.
    EmptyEventsRule(events);
    const ColorSlot numeric = NumericColors(in);
    const ColorSlot heading = HeadingColors(in);

    BackupFields f;
    f.cboMonth = trimBlanks(in.cboMonth);
    f.txtYear = trimBlanks(in.txtYear);
    f.txtTitle = TitleMarkup(in);
    f.txtBckGrnd = trimBlanks(in.txtBckGrnd);
    f.txtGraphic = trimBlanks(in.txtGraphic);
    f.numericBack = numeric.background;
    f.numericFont = numeric.font;
    f.headingBack = heading.background;
    f.headingFont = heading.font;
    // events is indexed by day number and dayTexts from 0, so day 31 moves from element 31 to
    // element 30.
    for (int d = 1; d <= 31; ++d)
        f.dayTexts[static_cast<std::size_t>(d - 1)] = events[static_cast<std::size_t>(d)];
    for (std::size_t i = 0; i < in.colors.size(); ++i) {
        f.fontColors[i] = in.colors[i].font;
        f.backColors[i] = in.colors[i].background;
    }
    f.txtPre = PreTextMarkup(in);
    f.txtPost = PostTextMarkup(in);
    f.txtGrWd = trimBlanks(in.txtGrWd);
    f.txtGrHt = trimBlanks(in.txtGrHt);
    f.footer.txtURL = trimBlanks(in.footer.txtURL);
    f.footer.txtBB = trimBlanks(in.footer.txtBB);
    f.footer.txtBBHT = trimBlanks(in.footer.txtBBHT);
    f.footer.txtBBWd = trimBlanks(in.footer.txtBBWd);
    f.footer.txtII = trimBlanks(in.footer.txtII);
    f.footer.txtPhone = trimBlanks(in.footer.txtPhone);
    f.footer.txtEMail = trimBlanks(in.footer.txtEMail);
    f.footer.txtFrame = trimBlanks(in.footer.txtFrame);
    return f;
}

QString BackupText(const MonthPageInputs& in) {
    const BackupFields f = BackupValues(in);
    QString text;
    // Line numbers start at 1, and BackupField decides which value each one carries.
    for (int n = 1; n <= BackupLineCount; ++n) text += encodeLineBreaks(BackupField(f, n)) % CRLF;
    return text;
}

}  // namespace kalivo
