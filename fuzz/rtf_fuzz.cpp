#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/RtfReader.h"

// Besides not crashing, every run the reader gives must be fit for a
// QTextDocument: no empty runs and none of the characters that would split or
// corrupt a block there.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kalivo::RtfDocument doc =
        kalivo::parseRtf(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    for (const kalivo::RtfParagraph& paragraph : doc.paragraphs) {
        for (const kalivo::RtfRun& run : paragraph.runs) {
            if (run.text.isEmpty()) std::abort();
            if (run.halfPoints < 1 || run.halfPoints > 1000) std::abort();
            for (const QChar ch : run.text) {
                const char16_t c = ch.unicode();
                if (c == u'\r' || c == u'\n' || c == 0 || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1)
                    std::abort();
            }
        }
    }
    return 0;
}
