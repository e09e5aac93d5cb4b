#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

class QAbstractButton;

namespace kalivo {

class Program;

// Watches every key event of the application, so that a key held down acts
// once: its auto-repeated presses reach only the window where it went down.
// A window or message box that opens meanwhile, as the button the key pressed
// opens one, ignores them until the key is pressed anew.
class HeldKeys : public QObject {
public:
    HeldKeys();
    ~HeldKeys() override;
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // For each key down, the window that took its first press.
    std::map<int, QPointer<QWidget>> downIn_;
};

// Lives while a dialog or a modal window runs its nested event loop. Windows
// unloaded meanwhile are hidden at once but destroyed only after the last
// scope has ended, so neither the dialog (which a window may own) nor the
// handler waiting for it ever finds its window gone.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// The base of every window: one instance at a time, held by the Program's
// registry. A window's constructor builds its controls with their designer
// values and wires them; Form_Load runs right after, as the registry creates it.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(Program& program, const QString& name);
    ~Form() override;

    virtual void Form_Load() {}

    // Modeless show, centred on the screen the first time.
    void Show();

    Program& program() const { return program_; }

protected:
    // Closing through the title bar runs the window's own non-destructive
    // return (its back, exit or OK button), so no data is lost and a window is
    // always on the screen.
    virtual void TitleBarClose() = 0;

    // For the windows that act as dialogs: Escape closes the window as its
    // title bar's close box does, or clicks the window's own Cancel where it
    // has one that differs from its close box. Windows that hold the user's
    // work set neither: Escape does nothing there.
    void setEscapeCloses();
    void setEscapeClicks(QAbstractButton* button);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    Program& program_;
    bool placed_ = false;
    std::function<void()> escape_;
};

}  // namespace kalivo
