/*
 * Joins the chosen quarters' rows into one text, first adding up the length and then appending.
 */
#include "generators/QuarterPage.h"

#include "common/Text.h"

#include <QStringBuilder>

namespace kalivo {

QString QuarterBlocks(const std::array<QString, 4>& rows, const std::array<bool, 4>& chosen) {
    // Each chosen row adds 4 characters, its two CR LF pairs.
    qsizetype size = 0;
    for (std::size_t q = 0; q < rows.size(); ++q)
        if (chosen[q]) size += rows[q].size() + 4;
    QString blocks;
    ReserveForAppends(blocks, size);
    for (std::size_t q = 0; q < rows.size(); ++q)
        if (chosen[q]) blocks += u"\r\n" % rows[q] % u"\r\n";
    return blocks;
}

}  // namespace kalivo
