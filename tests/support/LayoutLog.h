#pragma once

#include "platform/TextWrap.h"

#include <QPlainTextEdit>
#include <QString>

#include <vector>

namespace kalivo::testing {

// Each time a text box lays its text out: the box, the mode and the length of
// its text, for as long as the log lives.
class LayoutLog {
public:
    struct Entry {
        QString box;
        QTextOption::WrapMode mode;
        int length;
    };

    LayoutLog() {
        SetLayoutWatcher([this](const QPlainTextEdit& box, QTextOption::WrapMode mode, int length) {
            entries.push_back({box.objectName(), mode, length});
        });
    }
    ~LayoutLog() { SetLayoutWatcher({}); }
    LayoutLog(const LayoutLog&) = delete;
    LayoutLog& operator=(const LayoutLog&) = delete;

    std::vector<Entry> of(const QString& box) const {
        std::vector<Entry> found;
        for (const Entry& entry : entries)
            if (entry.box == box) found.push_back(entry);
        return found;
    }

    std::vector<Entry> entries;
};

}  // namespace kalivo::testing
