#pragma once

#include "calendar/modCalDec.h"
#include "common/BorderPreset.h"
#include "common/ColorSlot.h"
#include "common/LinkFooter.h"
#include "common/OutputMode.h"

#include <QString>

#include <array>

namespace kalivo {

// Everything the month page and its backup text are made of, as "Create
// Calendar" finds it in the month window and its editors. Texts are kept as the
// boxes hold them, untrimmed: whether a piece is written depends on the
// untrimmed text, and the builders trim what they write. Multi-line boxes give
// their text with CR LF line breaks.
struct MonthPageInputs {
    QString txtTitle;            // title box, after DefaultTitle was written into an empty one
    bool chkBold = false;        // title "Bold"
    bool chkCenter = false;      // title "Center"
    bool chkItalic = false;      // title "Italicize"
    QString cboMonth;            // month box text as it stands (only the backup text uses it)
    QString txtYear;             // year box text as it stands (only the backup text uses it)
    QString txtBckGrnd;          // background picture's bare file name; any character turns the background on
    QString BackgroundPath;      // full path last chosen with the background picker, empty while none was
    QString txtGraphic;          // graphic's bare file name; any character turns the graphic on
    QString GraphicPath;         // full path last chosen with the graphic picker, empty while none was
    QString txtGrWd;             // graphic width box, any text
    QString txtGrHt;             // graphic height box, any text
    QString txtPre;              // pre-text box
    bool chkPreBold = false;     // pre-text "Bold"
    bool chkPreCenter = false;   // pre-text "Center"
    bool chkPreItalic = false;   // pre-text "Italic"
    QString txtPost;             // post-text box
    bool chkPostBold = false;    // post-text "Bold"
    bool chkPostCenter = false;  // post-text "Center"
    bool chkPostItalic = false;  // post-text "Italic"
    bool chkLink = false;        // hidden link check box ticked: the complete page carries the link footer
    LinkFooter footer;           // the footer window's eight fields, read whatever chkLink says
    BorderPreset border = BorderPreset::Medium;  // the border option that is on; None when none is
    OutputMode mode = OutputMode::Html;          // "Full HTML" or "Code Only"
    std::array<QString, 31> dayTexts;            // day boxes Text1..Text31: dayTexts[d - 1] is day d
    ColorSlots colors;  // the 33 slots txtClr(i)/txtBG(i), read before the colour window is unloaded
    MonthRow month;     // FirstDay, MonthDays, WeekRows of the month's row; the window passes a real month
};

// The title written into an empty title box: the month box, a blank and the
// year box, both as they stand.
QString MonthDefaultTitle(const QString& monthText, const QString& yearText);

// Most pieces of the page come twice: as a text of its own, and as AppendX,
// which writes the same text at the end of the caller's page, so that the
// page is built in one buffer without a temporary string per piece. The
// fixed closing pieces come only as AppendX.

// The trimmed texts inside the tags of their style boxes: bold innermost, then
// centre, italic outermost; the tags are written around an empty text too.
QString TitleMarkup(const MonthPageInputs& in);
QString PreTextMarkup(const MonthPageInputs& in);
QString PostTextMarkup(const MonthPageInputs& in);
void AppendTitleMarkup(QString& out, const MonthPageInputs& in);
void AppendPreTextMarkup(QString& out, const MonthPageInputs& in);
void AppendPostTextMarkup(QString& out, const MonthPageInputs& in);

// One comment line naming GraphicPath when the graphic box is not empty, then
// one naming BackgroundPath when the background box is not empty.
QString LocationComments(const MonthPageInputs& in);
void AppendLocationComments(QString& out, const MonthPageInputs& in);

// The BODY line (background picture or white) and the H1 line with the title.
QString MonthBodyOpen(const MonthPageInputs& in);
void AppendMonthBodyOpen(QString& out, const MonthPageInputs& in);

// The centred image line of the graphic, empty when the graphic box is empty.
QString GraphicBlock(const MonthPageInputs& in);
void AppendGraphicBlock(QString& out, const MonthPageInputs& in);

QString MonthTableOpen(BorderPreset border);
void AppendMonthTableOpen(QString& out, BorderPreset border);
void AppendMonthTableClose(QString& out);

// The row of the seven weekday names in the heading slot's colours.
QString WeekdayHeadingRow(const ColorSlot& headingColors);
void AppendWeekdayHeadingRow(QString& out, const ColorSlot& headingColors);

// The owner sentence and the link back to the parent page, built from the
// footer fields; the page carries it only while chkLink is on.
QString LinkFooterBlock(const LinkFooter& footer);
void AppendLinkFooterBlock(QString& out, const LinkFooter& footer);

// LinkFooterBlock when chkLink is on, then "</BODY>".
QString MonthBodyClose(const MonthPageInputs& in);
void AppendMonthBodyClose(QString& out, const MonthPageInputs& in);

// "</HTML>".
void AppendMonthClosingLine(QString& out);

// The heading slot, trimmed.
ColorSlot HeadingColors(const MonthPageInputs& in);

// The number slot, trimmed; an empty background box gives "#000000" and an
// empty font box "#FFFFFF", so that emptied boxes still give readable numbers.
ColorSlot NumericColors(const MonthPageInputs& in);

// The trimmed day texts by day number 1..31; element 0 repeats day 1.
using MonthDayEventTexts = std::array<QString, 32>;
MonthDayEventTexts MonthDayEvents(const MonthPageInputs& in);

// A month without any day text shows three empty lines in every event cell.
void EmptyEventsRule(MonthDayEventTexts& events);

// For every week of the month, its day-number row and then its event row.
// The day colours are the slots as they stand, untrimmed.
QString MonthGridRows(const MonthRow& month, const ColorSlot& numericColors, const ColorSlots& colors,
                      const MonthDayEventTexts& events);
void AppendMonthGridRows(QString& out, const MonthRow& month, const ColorSlot& numericColors,
                         const ColorSlots& colors, const MonthDayEventTexts& events);

// The whole page: a complete document, or the calendar code alone, which ends
// at "</P>" when it has a post-text paragraph.
QString MonthPage(const MonthPageInputs& in);

}  // namespace kalivo
