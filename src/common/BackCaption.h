#pragma once

#include <QStringView>

namespace kalivo {

// A window tells another where to return by writing one of these texts into a
// button caption of the target; the target compares the exact text.
namespace BackCaption {

// The output window's back button (frmData.cmdVar).
inline constexpr QStringView DayCreation = u"Back To Day Creation";
inline constexpr QStringView MonthCreation = u"Back To Month Creation";
inline constexpr QStringView QuarterCreation = u"Back To Quarter Creation";
inline constexpr QStringView YearCreation = u"Back To Year Creation";
inline constexpr QStringView FiscalYearCreation = u"Back To Fiscal Year Creation";

// The help window's back button (frmHelp.cmdBack).
inline constexpr QStringView HelpData = u"Back to Data";
inline constexpr QStringView HelpDay = u"Back to Day";
inline constexpr QStringView HelpMonth = u"Back to Month";
inline constexpr QStringView HelpQuarter = u"Back to Quarter";
inline constexpr QStringView HelpYear = u"Back to Year";
inline constexpr QStringView HelpFiscalYear = u"Back to Fiscal Year";

// The picture viewer's button (frmGrView.cmdDone).
inline constexpr QStringView ViewerMonth = u"Back to Month";
inline constexpr QStringView ViewerLinks = u"Back to Links";

}  // namespace BackCaption
}  // namespace kalivo
