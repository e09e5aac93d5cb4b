#pragma once

#include <QString>
#include <QStringView>

namespace kalivo {

class Program;

// What the output and help windows do with the generator windows, by the exact
// caption their back buttons carry.
struct GeneratorRoute {
    QLatin1StringView dataCaption;  // frmData.cmdVar: "Back To Year Creation"
    QLatin1StringView helpCaption;  // frmHelp.cmdBack: "Back to Year"
    void (*emptyTitleAndShow)(Program&);
    void (*show)(Program&);
    void (*unload)(Program&);
    void (*releaseTables)(Program&);
};

// The generator whose output-window caption is exactly this text, or nullptr.
const GeneratorRoute* RouteForDataCaption(const QString& caption);
// The generator whose help-window caption is exactly this text, or nullptr.
const GeneratorRoute* RouteForHelpCaption(const QString& caption);

}  // namespace kalivo
