#include "common/HexColor.h"

namespace kalivo {

QString HexColorFromValue(int colorValue) {
    const unsigned value = static_cast<unsigned>(colorValue) & 0xFFFFFFu;
    const QString digits = QString::number(value, 16).toUpper().rightJustified(6, u'0');
    // The six digits read blue, green, red; the HexColor names red first.
    return QStringLiteral("#") + digits.mid(4, 2) + digits.mid(2, 2) + digits.mid(0, 2);
}

// Characters 2-3, 4-5 and 6-7 are read as the red, green and blue pairs, as
// the colour previews and the backup import always read them; what stands
// before or after them plays no part.
std::optional<int> HexColorValue(QStringView hexColor) {
    if (hexColor.size() < 7) return std::nullopt;
    int pairs[3] = {};
    for (int i = 0; i < 3; ++i) {
        int pair = 0;
        for (const QChar c : hexColor.sliced(1 + 2 * i, 2)) {
            int digit = -1;
            if (c >= u'0' && c <= u'9')
                digit = c.unicode() - u'0';
            else if (c >= u'A' && c <= u'F')
                digit = c.unicode() - u'A' + 10;
            else if (c >= u'a' && c <= u'f')
                digit = c.unicode() - u'a' + 10;
            if (digit < 0) return std::nullopt;
            pair = pair * 16 + digit;
        }
        pairs[i] = pair;
    }
    return pairs[0] + 256 * pairs[1] + 65536 * pairs[2];
}

}  // namespace kalivo
