#include "platform/TextWrap.h"

#include <QEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <utility>

namespace kalivo {

QTextOption::WrapMode WrapModeFor(QStringView text) {
    if (text.size() > LongestUnbrokenRun) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qsizetype previous = 0;
        for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
            // The blanks and the line end before a place to break need no room.
            qsizetype end = at;
            while (end > previous && text[end - 1].isSpace()) --end;
            if (end - previous > LongestUnbrokenRun) return QTextOption::WrapAnywhere;
            previous = at;
        }
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

QTextOption::WrapMode BoxWrapModeFor(const QPlainTextEdit& box, QStringView text) {
    return box.isVisible() ? WrapModeFor(text) : QTextOption::WrapAnywhere;
}

namespace {

LayoutWatcher& Watcher() {
    static LayoutWatcher watcher;
    return watcher;
}

// The plain-text layout of a box, which first sets the mode the box's state
// and text call for. Qt's document calls documentChanged for every change of
// the text and of its options once the change is done; a block whose lines
// are gone is laid out again when its size is next asked for.
class LinearLayout final : public QPlainTextDocumentLayout {
public:
    LinearLayout(QTextDocument* document, QPlainTextEdit& box)
        : QPlainTextDocumentLayout(document), box_(box) {
        box.installEventFilter(this);
    }

    // The mode for a text about to be given to the box; the box's own text
    // does not take it back.
    void prepareFor(QStringView text) { setMode(BoxWrapModeFor(box_, text)); }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override {
        // A new mode lays the whole text out again, through this function.
        if (!settingMode_ && setMode(modeNow())) return;
        tell();
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

    QRectF blockBoundingRect(const QTextBlock& block) const override {
        if (block.isValid() && block.layout()->lineCount() == 0) tell();
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Showing and hiding change the mode. A resize, which lays the text
        // out at the new width, needs nothing: the mode is always the one for
        // the box's state and text (a box first shown gets its resize while
        // it is not yet visible, then its show).
        if (watched == &box_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            setMode(modeNow());
        return QPlainTextDocumentLayout::eventFilter(watched, event);
    }

private:
    // Without a scan of the text where no run can be longer.
    QTextOption::WrapMode modeNow() const {
        const QTextDocument& text = *document();
        return box_.isVisible() && text.characterCount() <= LongestUnbrokenRun
                   ? QTextOption::WrapAtWordBoundaryOrAnywhere
                   : BoxWrapModeFor(box_, text.toRawText());
    }

    // Sets the mode where it differs, which lays the text out again; says
    // whether it did.
    bool setMode(QTextOption::WrapMode mode) {
        if (box_.wordWrapMode() == mode) return false;
        settingMode_ = true;
        box_.setWordWrapMode(mode);
        settingMode_ = false;
        return true;
    }

    void tell() const {
        if (const LayoutWatcher& watcher = Watcher())
            watcher(box_, document()->defaultTextOption().wrapMode(), document()->characterCount() - 1);
    }

    QPlainTextEdit& box_;
    bool settingMode_ = false;
};

}  // namespace

void PrepareLayoutFor(QPlainTextEdit& box, QStringView text) {
    if (auto* layout = dynamic_cast<LinearLayout*>(box.document()->documentLayout()))
        layout->prepareFor(text);
    else if (const QTextOption::WrapMode mode = BoxWrapModeFor(box, text); box.wordWrapMode() != mode)
        box.setWordWrapMode(mode);
}

void KeepLayoutLinear(QPlainTextEdit& box) {
    // The document and the box wrap in the box's mode from the start.
    const QTextOption::WrapMode mode = BoxWrapModeFor(box, QStringView());
    box.setWordWrapMode(mode);
    auto* document = new QTextDocument(&box);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(mode);
    document->setDefaultTextOption(option);
    document->setDocumentLayout(new LinearLayout(document, box));
    box.setDocument(document);
}

void SetLayoutWatcher(LayoutWatcher watcher) {
    Watcher() = std::move(watcher);
}

}  // namespace kalivo
