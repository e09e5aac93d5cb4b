#pragma once

// Kalivo in layers, from the bottom:
//
//  kalivo_core (Qt Core only)
//    calendar/   the calendar tables of modCalDec and the rules that read them
//    common/     small shared types: trimming, border numbers, HexColor, PageHead
//    generators/, month/
//                the page builders: pure functions from a record of inputs to
//                the page text (and the month's backup text)
//    platform/   readers and writers of outside input: text files, RTF
//
//  kalivo_ui (Qt Widgets)
//    platform/   Program (this file): the window registry with its AutoLoad
//                rule, the module-level values, and the Desktop seam through
//                which every message box, dialog, clipboard access and date goes
//    shell/, generators/, month/, month_editors/
//                one class per window; a handler reads its controls and its
//                neighbours' controls in the order that matters, fills the
//                record, calls the builder and hands the text on
//
// How a page travels: the main menu shows a generator window; its create button
// gathers the inputs, builds the page with the core, writes it into the output
// window frmData (txtData, the back caption cmdVar) and shows that window, which
// saves, copies or prints it; its back button returns to the generator.

#include "calendar/modCalDec.h"
#include "platform/Desktop.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace kalivo {

class Form;
class HeldKeys;

// Everything that lives for one run of the program. main() makes one; every
// test makes a fresh one, so each test is a fresh run.
class Program {
public:
    explicit Program(Desktop& desktop);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Desktop& desktop() { return desktop_; }

    // AutoLoad: the window of class W, created on first touch with its designer
    // values and then its Form_Load, before the access returns.
    template <class W>
    W& form() {
        if (auto it = forms_.find(typeid(W)); it != forms_.end()) return static_cast<W&>(*it->second);
        auto* window = new W(*this);
        forms_.emplace(typeid(W), window);
        window->Form_Load();
        return *window;
    }

    // Asks without creating.
    template <class W>
    bool isLoaded() const {
        return forms_.count(typeid(W)) != 0;
    }

    // Discards the window: the next touch creates a fresh one. It is destroyed
    // later, so a window may unload itself from its own handler. Unloading a
    // window that is not loaded does nothing.
    template <class W>
    void unload() {
        unload(typeid(W));
    }
    void unload(const Form& window);

    // True while the window is loaded and on the screen; never creates it.
    template <class W>
    bool isVisible() const {
        auto it = forms_.find(typeid(W));
        return it != forms_.end() && isShown(*it->second);
    }

    // Ends the run: every window is discarded without running any handler.
    void End();
    bool hasEnded() const { return ended_; }
    void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

    // Message box through the desktop; an empty title shows the application title.
    MsgResult MsgBox(const QString& prompt, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                     const QString& title = {});

    static QString Title() { return QStringLiteral("Kalivo"); }
    static int Major() { return KALIVO_VERSION_MAJOR; }
    static int Minor() { return KALIVO_VERSION_MINOR; }
    static int Revision() { return KALIVO_VERSION_PATCH; }
    static QString MakerWebPage() { return QStringLiteral(KALIVO_MAKER_WEB_PAGE); }
    static QString MakerEMail() { return QStringLiteral(KALIVO_MAKER_EMAIL); }

    // Module-level values shared by the windows.
    modCalDec tables;
    std::array<QString, 31> RecurEvents;  // recurring-event markup per day 1..31
    QString DayText;                      // the day box last double-clicked in frmAddEvent
    // The month window's pickers keep the last chosen full paths for the whole
    // run, across unloading of the window.
    QString BackgroundPath;
    QString GraphicPath;

    // Where the help window looks for its document, in order.
    QStringList HelpFolders;
    // The working folder, the program's folder, the data folder of an install
    // beside it (<program folder>/../share/kalivo, whatever the install
    // prefix), and the data folder configured at build time.
    static QStringList HelpFoldersFor(const QString& programFolder,
                                      const QString& configuredFolder = QStringLiteral(KALIVO_DATA_DIR));

    // Destroys windows already unloaded whose destruction is still pending.
    void collectUnloaded();
    // How many unloaded windows the program keeps for their destruction
    // (those destroyed meanwhile leave at the next unload); for tests.
    std::size_t unloadedWaiting() const { return unloaded_.size(); }

private:
    void unload(std::type_index type);
    void discard(Form* window);
    static bool isShown(const Form& window);

    Desktop& desktop_;
    // A key held down acts once, in the window where it went down.
    std::unique_ptr<HeldKeys> heldKeys_;
    std::map<std::type_index, Form*> forms_;
    std::vector<QPointer<Form>> unloaded_;
    std::function<void()> onEnd_;
    bool ended_ = false;
};

}  // namespace kalivo
