#pragma once

#include <QString>

namespace kalivo {

// A window tells another where to return by writing one of these texts into a
// button caption of the target; the target compares the exact text.
namespace BackCaption {

// The output window's back button (frmData.cmdVar).
inline const QString DayCreation = QStringLiteral("Back To Day Creation");
inline const QString MonthCreation = QStringLiteral("Back To Month Creation");
inline const QString QuarterCreation = QStringLiteral("Back To Quarter Creation");
inline const QString YearCreation = QStringLiteral("Back To Year Creation");
inline const QString FiscalYearCreation = QStringLiteral("Back To Fiscal Year Creation");

// The help window's back button (frmHelp.cmdBack).
inline const QString HelpData = QStringLiteral("Back to Data");
inline const QString HelpDay = QStringLiteral("Back to Day");
inline const QString HelpMonth = QStringLiteral("Back to Month");
inline const QString HelpQuarter = QStringLiteral("Back to Quarter");
inline const QString HelpYear = QStringLiteral("Back to Year");
inline const QString HelpFiscalYear = QStringLiteral("Back to Fiscal Year");

// The picture viewer's button (frmGrView.cmdDone).
inline const QString ViewerMonth = QStringLiteral("Back to Month");
inline const QString ViewerLinks = QStringLiteral("Back to Links");

}  // namespace BackCaption
}  // namespace kalivo
