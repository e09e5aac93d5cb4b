#pragma once

#include "common/BorderPreset.h"
#include "common/OutputMode.h"

#include <QString>
#include <QStringList>

namespace kalivo {

// The rows text of a period page: CR LF, then each QuarterRow followed by CR LF.
QString PeriodRows(const QStringList& quarterRows);

// The page of the year, fiscal-year and quarter windows: a table of quarter rows,
// as a complete document (title T in head and heading) or as table code only.
QString PeriodPage(const QString& title, BorderNumbers border, const QString& rows, OutputMode mode);

}  // namespace kalivo
