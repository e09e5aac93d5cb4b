#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/HexColor.h"
#include "common/Text.h"
#include "month/BackupImport.h"
#include "platform/TextFile.h"

// Besides not crashing, a file the reader accepts must have one of the two
// layouts, and every colour it hands to the colour window must be empty or a
// colour the previews can show.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = kalivo::SplitLines(
        kalivo::DecodeText(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    const kalivo::BackupReading reading = kalivo::ReadBackupLines(lines);
    if (!reading.fields) {
        if (reading.problem.isEmpty()) std::abort();
        return 0;
    }
    const bool old = reading.fields->oldLayout;
    if (old != (lines.size() == kalivo::OldBackupLineCount)) std::abort();
    if (!old && lines.size() < kalivo::BackupLineCount) std::abort();
    for (const auto* colors : {&reading.fields->fontColors, &reading.fields->backColors}) {
        for (const QString& color : *colors) {
            const QString trimmed = kalivo::trimBlanks(color);
            if (!trimmed.isEmpty() && !kalivo::HexColorValue(trimmed)) std::abort();
        }
    }
    return 0;
}
