#pragma once

#include <QWidget>

namespace kalivo {

class Program;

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
    // title bar's close box does.
    void setEscapeCloses() { escapeCloses_ = true; }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    Program& program_;
    bool placed_ = false;
    bool escapeCloses_ = false;
};

}  // namespace kalivo
