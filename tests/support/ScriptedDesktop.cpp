/*
 * Stands in for the user and the desktop by answering each dialog from a queue of steps written
 * beforehand. The expect functions append steps, and the dialog calls take them from the front, so
 * the script has to list dialogs in the order the program opens them. Both a dialog without a
 * matching step and a step that is never used are reported as test failures, and the flow carries
 * on. Prompts, clipboard text and the text of printed pages are recorded for the test to look at
 * afterwards.
 */
#include "support/ScriptedDesktop.h"

#include "platform/Form.h"

#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QPrinter>
#include <QTextItem>

namespace kalivo::testing {

namespace {

// Keeps the text painted on it; everything else painted is dropped.
class TextEngine final : public QPaintEngine {
public:
    explicit TextEngine(std::vector<QStringList>& pages) : pages_(pages) {}

    // Forgetting the base line keeps the first text of a page from being measured against the last
    // line of the page before.
    void newPage() {
        pages_.emplace_back();
        lineY_.reset();
    }

    // Painting starts without a call to newPage, so the first page is opened here; drawTextItem
    // relies on a page being there.
    bool begin(QPaintDevice*) override {
        newPage();
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    // Pieces painted on one base line (runs of other formats) make one line.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        QStringList& lines = pages_.back();
        // Heights are compared with the piece painted just before: 100.0 and then 100.3 join into
        // one line, while 112.0 starts another.
        if (lineY_ && qAbs(*lineY_ - at.y()) < 0.5 && !lines.isEmpty())
            lines.back() += item.text();
        else
            lines << item.text();
        lineY_ = at.y();
    }

private:
    // Refers to the desktop's own list, so a text printer must not outlive the desktop that handed
    // it out.
    std::vector<QStringList>& pages_;
    std::optional<qreal> lineY_;
};

// A printer whose pages go to a TextEngine; its page size and resolution
// are those of a PDF printer.
class TextPrinter final : public QPrinter {
public:
    explicit TextPrinter(std::vector<QStringList>& pages)
        : QPrinter(QPrinter::ScreenResolution), engine_(pages) {
        setOutputFormat(QPrinter::PdfFormat);
    }
    // Painting goes to the text engine instead of the PDF engine, so no output file name is
    // needed.
    QPaintEngine* paintEngine() const override { return &engine_; }
    // Has to be replaced too, since the inherited version would turn the page of the printer's own
    // engine, which is not the one being painted on.
    bool newPage() override {
        engine_.newPage();
        return true;
    }

private:
    // Mutable because paintEngine is const yet must return an engine that can be painted with.
    mutable TextEngine engine_;
};

// The names stand in the order of the values of Kind, which index them unchecked; a new kind needs
// its name at the same place.
const char* kindName(int kind) {
    static const char* names[] = {"message box", "open dialog", "save dialog", "colour dialog",
                                  "safe colour dialog", "printer dialog", "modal window"};
    return names[kind];
}
}  // namespace

ScriptedDesktop::~ScriptedDesktop() { verifyDone(); }

void ScriptedDesktop::verifyDone() {
    for (const Step& step : steps_)
        ADD_FAILURE() << "scripted " << kindName(static_cast<int>(step.kind)) << " never came: "
                      << step.text.toStdString();
    // Emptying the queue lets a test call this early without the destructor reporting the same
    // steps again.
    steps_.clear();
}

ScriptedDesktop& ScriptedDesktop::expectMessage(const QString& prompt, MsgIcon icon, MsgButtons buttons,
                                                MsgResult answer, const QString& title) {
    Step step;
    step.kind = Kind::Message;
    step.text = prompt;
    step.icon = icon;
    step.buttons = buttons;
    step.answer = answer;
    step.title = title;
    steps_.push_back(step);
    return *this;
}

// Only the wording is left open; icon, buttons and title are still compared.
ScriptedDesktop& ScriptedDesktop::expectAnyMessage(MsgIcon icon, MsgButtons buttons, MsgResult answer) {
    expectMessage(QStringLiteral("(any prompt)"), icon, buttons, answer);
    steps_.back().anyPrompt = true;
    return *this;
}

// No path means that the user cancels. A path that is given, even an empty one, means that the
// dialog is accepted.
ScriptedDesktop& ScriptedDesktop::expectFile(Kind kind, std::optional<QString> path, DialogCheck check) {
    Step step;
    step.kind = kind;
    step.text = path.value_or(QString());
    step.cancel = !path;
    step.check = std::move(check);
    steps_.push_back(step);
    return *this;
}

ScriptedDesktop& ScriptedDesktop::expectColorStep(Kind kind, std::optional<int> color, DialogCheck check) {
    Step step;
    step.kind = kind;
    step.cancel = !color;
    // The 0 is a mere filler when cancelled; black is also 0, so the cancel flag alone tells the
    // two apart.
    step.color = color.value_or(0);
    step.check = std::move(check);
    steps_.push_back(step);
    return *this;
}

ScriptedDesktop& ScriptedDesktop::expectOpen(std::optional<QString> path, DialogCheck check) {
    return expectFile(Kind::Open, std::move(path), std::move(check));
}

ScriptedDesktop& ScriptedDesktop::expectSave(std::optional<QString> path, DialogCheck check) {
    return expectFile(Kind::Save, std::move(path), std::move(check));
}

ScriptedDesktop& ScriptedDesktop::expectPrinter(std::optional<QString> pdfPath, DialogCheck check) {
    return expectFile(Kind::Printer, std::move(pdfPath), std::move(check));
}

ScriptedDesktop& ScriptedDesktop::expectTextPrinter(DialogCheck check) {
    expectFile(Kind::Printer, QStringLiteral("(text printer)"), std::move(check));
    steps_.back().keepText = true;
    return *this;
}

ScriptedDesktop& ScriptedDesktop::expectColor(std::optional<int> color, DialogCheck check) {
    return expectColorStep(Kind::Color, color, std::move(check));
}

ScriptedDesktop& ScriptedDesktop::expectSafeColor(std::optional<int> color, DialogCheck check) {
    return expectColorStep(Kind::SafeColor, color, std::move(check));
}

ScriptedDesktop& ScriptedDesktop::expectModal(const QString& windowName, std::function<void(Form&)> action) {
    Step step;
    step.kind = Kind::Modal;
    step.text = windowName;
    step.action = std::move(action);
    steps_.push_back(step);
    return *this;
}

// Takes the front step and returns it only if it is of the wanted kind. A step of the wrong kind
// is used up as well: if an open dialog is scripted before a message box and the message box comes
// first, the open step is lost and the message step still waits. Callers must handle an empty
// result, as the failure does not stop the test.
std::optional<ScriptedDesktop::Step> ScriptedDesktop::next(Kind kind, const QString& what) {
    if (steps_.empty()) {
        ADD_FAILURE() << "unscripted " << kindName(static_cast<int>(kind)) << ": " << what.toStdString();
        return std::nullopt;
    }
    Step step = steps_.front();
    steps_.pop_front();
    if (step.kind != kind) {
        ADD_FAILURE() << "expected " << kindName(static_cast<int>(step.kind)) << " (" << step.text.toStdString()
                      << ") but got " << kindName(static_cast<int>(kind)) << ": " << what.toStdString();
        return std::nullopt;
    }
    return step;
}

// Compares only the properties the script has set; the others may have any value.
void ScriptedDesktop::checkDialog(const Step& step, const CommonDialog& dialog) {
    const DialogCheck& check = step.check;
    const std::string name = dialog.name.toStdString();
    if (check.flags) {
        EXPECT_EQ(dialog.Flags, *check.flags) << name;
    }
    if (check.filter) {
        EXPECT_EQ(dialog.Filter, *check.filter) << name;
    }
    if (check.title) {
        EXPECT_EQ(dialog.DialogTitle, *check.title) << name;
    }
    if (check.cancelError) {
        EXPECT_EQ(dialog.CancelError, *check.cancelError) << name;
    }
}

MsgResult ScriptedDesktop::MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title) {
    // Recorded before the script is consulted, so unscripted prompts are in the list too.
    messages.push_back(prompt);
    const auto step = next(Kind::Message, prompt);
    // Without a step the flow still needs an answer: OK where it is the only button, otherwise
    // Cancel.
    if (!step) return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
    if (!step->anyPrompt) {
        EXPECT_EQ(prompt, step->text)
            << "shown:    " << prompt.toStdString() << "\nexpected: " << step->text.toStdString();
    }
    EXPECT_EQ(static_cast<int>(icon), static_cast<int>(step->icon)) << "icon of: " << prompt.toStdString();
    EXPECT_EQ(static_cast<int>(buttons), static_cast<int>(step->buttons)) << "buttons of: " << prompt.toStdString();
    EXPECT_EQ(title, step->title) << "title of: " << prompt.toStdString();
    return step->answer;
}

// The properties are checked even when the step cancels, but the file name is written only on
// acceptance, so a cancelled dialog keeps the one it had.
bool ScriptedDesktop::answerFile(Kind kind, CommonDialog& dialog) {
    const auto step = next(kind, dialog.name);
    if (!step) return false;
    checkDialog(*step, dialog);
    if (step->cancel) return false;
    dialog.FileName = step->text;
    return true;
}

bool ScriptedDesktop::answerColor(Kind kind, CommonDialog& dialog) {
    const auto step = next(kind, dialog.name);
    if (!step) return false;
    checkDialog(*step, dialog);
    if (step->cancel) return false;
    dialog.Color = step->color;
    return true;
}

bool ScriptedDesktop::ShowOpen(CommonDialog& dialog) { return answerFile(Kind::Open, dialog); }
bool ScriptedDesktop::ShowSave(CommonDialog& dialog) { return answerFile(Kind::Save, dialog); }
bool ScriptedDesktop::ShowColor(CommonDialog& dialog) { return answerColor(Kind::Color, dialog); }
bool ScriptedDesktop::ShowSafeColor(CommonDialog& dialog) { return answerColor(Kind::SafeColor, dialog); }

std::unique_ptr<QPrinter> ScriptedDesktop::ShowPrinter(CommonDialog& dialog) {
    const auto step = next(Kind::Printer, dialog.name);
    if (!step) return nullptr;
    checkDialog(*step, dialog);
    if (step->cancel) return nullptr;
    // Pages are appended to the same list for every text printer, so a second print job follows
    // the pages of the first.
    if (step->keepText) return std::make_unique<TextPrinter>(printedPages);
    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(step->text);
    return printer;
}

// Returns without waiting for a user: the action plays the user's part and must leave the window
// hidden, or the last check fails. The step has already left the queue when the action runs, so
// dialogs opened by the action take the steps scripted after this one. A wrong window name is
// reported, but the action still runs on the window that came.
void ScriptedDesktop::ShowModal(Form& window, Form* owner) {
    Q_UNUSED(owner);
    const auto step = next(Kind::Modal, window.objectName());
    if (!step) return;
    EXPECT_EQ(window.objectName(), step->text);
    window.Show();
    if (step->action) step->action(window);
    EXPECT_FALSE(window.isVisible()) << "the modal window " << window.objectName().toStdString()
                                     << " is still shown";
}

void ScriptedDesktop::SetClipboardText(const QString& text) {
    clipboard = text;
    // The count reveals a repeated write of the same text, which the text alone would not show.
    ++clipboardWrites;
}

}  // namespace kalivo::testing
