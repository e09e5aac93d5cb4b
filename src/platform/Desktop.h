#pragma once

#include <QDate>
#include <QString>

#include <memory>

class QPrinter;

namespace kalivo {

class Form;

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgResult { OK, Cancel, Yes, No };

// Option bits of the common dialog, by their published values.
namespace DialogFlags {
inline constexpr int OverwritePrompt = 2;     // save: ask before replacing a file
inline constexpr int ColorRGBInit = 1;        // colour: open with Color chosen
inline constexpr int ColorPreventFullOpen = 4;  // colour: no custom-colour part
inline constexpr int FileMustExist = 4096;    // open: only an existing file
inline constexpr int Explorer = 0x80000;      // open/save: explorer style
inline constexpr int PrintSelection = 1;      // printer: open with the selection as range
inline constexpr int PrintNoPageNums = 8;     // printer: no page-range choice
inline constexpr int PrintReturnDC = 256;     // printer: return the chosen printer
}  // namespace DialogFlags

// One common-dialog object of a window (CommonDialog5, comdlgImport, ...): the
// caller sets its properties, shows it, and reads FileName or Color afterwards.
struct CommonDialog {
    explicit CommonDialog(QString dialogName) : name(std::move(dialogName)) {}

    QString name;
    int Flags = 0;
    QString Filter;       // "Description|*.ext|Description|*.ext"
    QString DialogTitle;  // empty: the platform's own caption
    bool CancelError = false;
    QString FileName;  // the full path chosen with OK
    int Color = 0;     // red + 256 * green + 65536 * blue
};

// Everything modal or outside the process: message boxes, the common dialogs,
// the printer dialog, modal windows, the clipboard and today's date. The
// program uses QtDesktop; tests use a scripted double that checks every prompt.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual MsgResult MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title) = 0;

    // Each returns false when the user cancels; FileName or Color is then unchanged.
    // A colour dialog opens on its Color only with ColorRGBInit among its Flags,
    // else on the platform's own start colour: the Color a dialog object keeps
    // from its last use is no choice of the user's for the next one.
    virtual bool ShowOpen(CommonDialog& dialog) = 0;
    virtual bool ShowSave(CommonDialog& dialog) = 0;
    virtual bool ShowColor(CommonDialog& dialog) = 0;
    // A colour picker that offers only the 216 web-safe colours.
    virtual bool ShowSafeColor(CommonDialog& dialog) = 0;

    // The chosen printer, or nothing when the user cancels.
    virtual std::unique_ptr<QPrinter> ShowPrinter(CommonDialog& dialog) = 0;

    // Shows a window modally over its owner and returns once it is hidden.
    virtual void ShowModal(Form& window, Form* owner) = 0;

    // Clears the clipboard, then puts the text on it.
    virtual void SetClipboardText(const QString& text) = 0;

    virtual QDate Today() = 0;
};

}  // namespace kalivo
