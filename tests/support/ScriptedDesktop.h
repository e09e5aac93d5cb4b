#pragma once

#include "platform/Desktop.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace kalivo::testing {

// What a test expects of a dialog's settings; unset fields are not checked.
struct DialogCheck {
    std::optional<int> flags = std::nullopt;
    std::optional<QString> filter = std::nullopt;
    std::optional<QString> title = std::nullopt;
    std::optional<bool> cancelError = std::nullopt;
};

// A desktop for tests: every prompt the program shows must have been scripted,
// in order, with its exact text, and is answered from the script. Whatever is
// left unanswered when the test ends is reported as a failure.
class ScriptedDesktop final : public Desktop {
public:
    ~ScriptedDesktop() override;

    // A message box with this exact prompt, icon, buttons and title.
    ScriptedDesktop& expectMessage(const QString& prompt, MsgIcon icon, MsgButtons buttons = MsgButtons::OK,
                                   MsgResult answer = MsgResult::OK, const QString& title = QStringLiteral("Kalivo"));
    // A message box whose prompt the test checks itself afterwards (in messages),
    // for prompts that carry a system reason.
    ScriptedDesktop& expectAnyMessage(MsgIcon icon, MsgButtons buttons = MsgButtons::OK,
                                      MsgResult answer = MsgResult::OK);
    // File dialogs: answered with the path, or cancelled when it is nullopt.
    ScriptedDesktop& expectOpen(std::optional<QString> path, DialogCheck check = {});
    ScriptedDesktop& expectSave(std::optional<QString> path, DialogCheck check = {});
    // Colour dialogs: answered with the colour value (red + 256 green + 65536 blue) or cancelled.
    ScriptedDesktop& expectColor(std::optional<int> color, DialogCheck check = {});
    ScriptedDesktop& expectSafeColor(std::optional<int> color, DialogCheck check = {});
    // The printer dialog: answered with a PDF printer writing to the path, or cancelled.
    ScriptedDesktop& expectPrinter(std::optional<QString> pdfPath, DialogCheck check = {});
    // The printer dialog answered with a printer that keeps the text painted on
    // it, line by line and page by page, in printedPages.
    ScriptedDesktop& expectTextPrinter(DialogCheck check = {});
    // A modal window: the action plays the user's part and must hide the window.
    ScriptedDesktop& expectModal(const QString& windowName, std::function<void(Form&)> action);

    // Checks that every scripted step was used; the destructor checks it too.
    void verifyDone();

    MsgResult MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    bool ShowOpen(CommonDialog& dialog) override;
    bool ShowSave(CommonDialog& dialog) override;
    bool ShowColor(CommonDialog& dialog) override;
    bool ShowSafeColor(CommonDialog& dialog) override;
    std::unique_ptr<QPrinter> ShowPrinter(CommonDialog& dialog) override;
    void ShowModal(Form& window, Form* owner) override;
    void SetClipboardText(const QString& text) override;
    QDate Today() override { return today; }

    QDate today{1998, 6, 10};
    QString clipboard;
    int clipboardWrites = 0;
    // The prompts of every message box shown, in order.
    std::vector<QString> messages;
    // What the text printers were given: the lines of each page, the text
    // painted on one line joined, the page number at its foot included.
    std::vector<QStringList> printedPages;

private:
    enum class Kind { Message, Open, Save, Color, SafeColor, Printer, Modal };
    struct Step {
        Kind kind = Kind::Message;
        QString text;  // prompt, path or window name
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::OK;
        MsgResult answer = MsgResult::OK;
        QString title;
        bool cancel = false;
        bool anyPrompt = false;
        bool keepText = false;
        int color = 0;
        DialogCheck check;
        std::function<void(Form&)> action;
    };

    ScriptedDesktop& expectFile(Kind kind, std::optional<QString> path, DialogCheck check);
    ScriptedDesktop& expectColorStep(Kind kind, std::optional<int> color, DialogCheck check);
    std::optional<Step> next(Kind kind, const QString& what);
    void checkDialog(const Step& step, const CommonDialog& dialog);
    bool answerFile(Kind kind, CommonDialog& dialog);
    bool answerColor(Kind kind, CommonDialog& dialog);

    std::deque<Step> steps_;
};

}  // namespace kalivo::testing
