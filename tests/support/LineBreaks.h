#pragma once

#include <QString>

#include <vector>

namespace kalivo::testing {

// The characters that would end a value's line in the backup and
// recurring-events files, one at a time, and the literal text of a character
// reference, as a user may type or paste them into a box; with how each kind
// of box holds them and how the file writes them, written out by hand.
struct LineBreakKind {
    const char* name;
    QString typed;
    // A one-line box keeps what it is given.
    QString inLineBox;
    QString writtenFromLineBox;
    // A multi-line box holds every line break as CR LF.
    QString inTextBox;
    QString writtenFromTextBox;
};

inline const std::vector<LineBreakKind>& LineBreakKinds() {
    static const std::vector<LineBreakKind> kinds = {
        {"CR", QStringLiteral("\r"), QStringLiteral("\r"), QStringLiteral("&#13;"), QStringLiteral("\r\n"),
         QStringLiteral("&#13;&#10;")},
        {"LF", QStringLiteral("\n"), QStringLiteral("\n"), QStringLiteral("&#10;"), QStringLiteral("\r\n"),
         QStringLiteral("&#13;&#10;")},
        {"CR LF", QStringLiteral("\r\n"), QStringLiteral("\r\n"), QStringLiteral("&#13;&#10;"),
         QStringLiteral("\r\n"), QStringLiteral("&#13;&#10;")},
        {"U+2028", QStringLiteral("\u2028"), QStringLiteral("\u2028"), QStringLiteral("&#8232;"),
         QStringLiteral("\r\n"), QStringLiteral("&#13;&#10;")},
        {"U+2029", QStringLiteral("\u2029"), QStringLiteral("\u2029"), QStringLiteral("&#8233;"),
         QStringLiteral("\r\n"), QStringLiteral("&#13;&#10;")},
        {"U+FDD0", QStringLiteral("\uFDD0"), QStringLiteral("\uFDD0"), QStringLiteral("&#64976;"),
         QStringLiteral("\r\n"), QStringLiteral("&#13;&#10;")},
        {"U+FDD1", QStringLiteral("\uFDD1"), QStringLiteral("\uFDD1"), QStringLiteral("&#64977;"),
         QStringLiteral("\r\n"), QStringLiteral("&#13;&#10;")},
        // Without a line break in the value, the text stands as typed.
        {"a literal &# and &#38;#", QStringLiteral("&# &#38;#"), QStringLiteral("&# &#38;#"),
         QStringLiteral("&# &#38;#"), QStringLiteral("&# &#38;#"), QStringLiteral("&# &#38;#")},
        // With one, a "&#" of the value's own is written "&#38;#".
        {"a line break and a literal &#38;#", QStringLiteral("\r\n&#38;#"), QStringLiteral("\r\n&#38;#"),
         QStringLiteral("&#13;&#10;&#38;#38;#"), QStringLiteral("\r\n&#38;#"),
         QStringLiteral("&#13;&#10;&#38;#38;#")},
        // The literal text of a line-break reference beside a line break and
        // an ampersand of its own.
        {"a line break and the literal text &#10;", QStringLiteral("\u2029&#10; & "),
         QStringLiteral("\u2029&#10; & "), QStringLiteral("&#8233;&#38;#10; & "),
         QStringLiteral("\r\n&#10; & "), QStringLiteral("&#13;&#10;&#38;#10; & ")},
    };
    return kinds;
}

// The value of line n of a file: the line break (or what stands for it) between
// two words, so that a value that lands on another line is told apart.
inline QString ValueOfLine(int n, const QString& middle) {
    return QStringLiteral("v%1").arg(n) + middle + QStringLiteral("e");
}

}  // namespace kalivo::testing
