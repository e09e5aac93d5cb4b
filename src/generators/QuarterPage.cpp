#include "generators/QuarterPage.h"

#include "common/Text.h"

namespace kalivo {

QString QuarterBlocks(const std::array<QString, 4>& rows, const std::array<bool, 4>& chosen) {
    QString blocks;
    for (std::size_t q = 0; q < rows.size(); ++q)
        if (chosen[q]) blocks += CRLF + rows[q] + CRLF;
    return blocks;
}

}  // namespace kalivo
