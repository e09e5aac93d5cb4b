#include "platform/TextWrap.h"

#include <QEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace kalivo {

QTextOption::WrapMode WrapModeFor(QStringView text) {
    if (text.size() > LongestUnbrokenRun) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qsizetype previous = 0;
        for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
            if (at - previous > LongestUnbrokenRun) return QTextOption::WrapAnywhere;
            previous = at;
        }
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

namespace {

class LinearLayout final : public QObject {
public:
    explicit LinearLayout(QPlainTextEdit& box) : QObject(&box), box_(box) {
        connect(box.document(), &QTextDocument::contentsChange, this, &LinearLayout::contentsChange);
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The box lays its text out at a new width as it handles a resize,
        // which it receives before it is first shown: the mode is set first.
        if (watched == &box_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            followText(true);
        if (watched == &box_ && event->type() == QEvent::Hide) setMode(QTextOption::WrapAnywhere);
        return QObject::eventFilter(watched, event);
    }

private:
    // While the box is hidden its mode stays WrapAnywhere, whatever is
    // written into it; it follows the text again when the box is shown.
    void contentsChange(int, int, int added) {
        // QPlainTextEdit::setPlainText empties the box, lays the new text out
        // and only then announces it: emptying is no reason to go back to
        // breaking at word boundaries.
        if (box_.isVisible()) followText(added > 0);
    }

    void followText(bool mayLeaveBreakingAnywhere) {
        const QTextDocument& document = *box_.document();
        const QTextOption::WrapMode mode = document.characterCount() > LongestUnbrokenRun
                                               ? WrapModeFor(document.toRawText())
                                               : QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (mode == QTextOption::WrapAnywhere || mayLeaveBreakingAnywhere) setMode(mode);
    }

    // A new mode lays the box's text out again.
    void setMode(QTextOption::WrapMode mode) {
        if (box_.wordWrapMode() != mode) box_.setWordWrapMode(mode);
    }

    QPlainTextEdit& box_;
};

}  // namespace

void KeepLayoutLinear(QPlainTextEdit& box) {
    new LinearLayout(box);
}

}  // namespace kalivo
