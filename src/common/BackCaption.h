#pragma once

#include <QLatin1StringView>

namespace kalivo {

// A window tells another where to return by writing one of these texts into a
// button caption of the target; the target compares the exact text.
namespace BackCaption {

// The output window's back button (frmData.cmdVar).
inline constexpr QLatin1StringView DayCreation{"Back To Day Creation"};
inline constexpr QLatin1StringView MonthCreation{"Back To Month Creation"};
inline constexpr QLatin1StringView QuarterCreation{"Back To Quarter Creation"};
inline constexpr QLatin1StringView YearCreation{"Back To Year Creation"};
inline constexpr QLatin1StringView FiscalYearCreation{"Back To Fiscal Year Creation"};

// The help window's back button (frmHelp.cmdBack).
inline constexpr QLatin1StringView HelpData{"Back to Data"};
inline constexpr QLatin1StringView HelpDay{"Back to Day"};
inline constexpr QLatin1StringView HelpMonth{"Back to Month"};
inline constexpr QLatin1StringView HelpQuarter{"Back to Quarter"};
inline constexpr QLatin1StringView HelpYear{"Back to Year"};
inline constexpr QLatin1StringView HelpFiscalYear{"Back to Fiscal Year"};

// The picture viewer's button (frmGrView.cmdDone).
inline constexpr QLatin1StringView ViewerMonth{"Back to Month"};
inline constexpr QLatin1StringView ViewerLinks{"Back to Links"};

}  // namespace BackCaption
}  // namespace kalivo
