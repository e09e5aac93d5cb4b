/*
 * Carries out the program's message boxes, dialogs, modal windows, clipboard writes and date
 * queries with Qt. A file or colour request arrives as a CommonDialog record: its flags and title
 * set up the Qt dialog, and the chosen name or colour goes back into the same record, which a
 * cancelled dialog leaves unchanged. The printer request hands over a configured printer instead,
 * or null on cancel. Each call that waits for the user holds a ModalScope and runs a nested event
 * loop, so other handlers can run before it returns.
 */
#include "platform/QtDesktop.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/SafeColorDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWindow>

namespace kalivo {

// Splits at the bars and takes the parts in pairs, label then patterns:
// "Pages|*.htm;*.html|All|*.*" becomes "Pages (*.htm *.html);;All (*)". The loop bound drops a
// last label that has no patterns, and an empty filter gives an empty string.
QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';');
        // "*.*" means every file; Qt would take it literally and hide the
        // names without a dot, which is how pages are often saved here.
        for (QString& pattern : patterns)
            if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        // Both values go into one arg() call, which fills the places in a single pass; chained
        // calls would also replace a "%2" inside a label.
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' '));
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

// Red is the lowest byte: 0x0080FF gives red 255, green 128, blue 0, and toColorValue returns 255
// + 256 * 128 = 33023, the same number. Bits above the low 24 are ignored.
QColor fromColorValue(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }
int toColorValue(const QColor& color) { return color.red() + 256 * color.green() + 65536 * color.blue(); }

// Null when no window of the program is active; the dialogs then open without a parent.
QWidget* activeWindow() { return QApplication::activeWindow(); }

// Qt's colour dialog starts on white when it is given no colour.
QColor initialColor(const CommonDialog& dialog) {
    // Without the flag a value left in dialog.Color is ignored, so the safe colour dialog opens on
    // white too.
    return (dialog.Flags & DialogFlags::ColorRGBInit) ? fromColorValue(dialog.Color) : QColor(Qt::white);
}

}  // namespace

MsgResult QtDesktop::MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title) {
    // Lives to the end of the function, so it spans the nested loop of exec() whichever return is
    // taken.
    const ModalScope scope;
    QMessageBox box(activeWindow());
    box.setWindowTitle(title);
    box.setText(toEditorText(prompt));
    switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
        case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Cancel: return MsgResult::Cancel;
        default: break;
    }
    // Escape on a Yes/No box answers No, on the others Cancel or OK.
    if (buttons == MsgButtons::YesNo) return MsgResult::No;
    if (buttons == MsgButtons::OK) return MsgResult::OK;
    return MsgResult::Cancel;
}

bool QtDesktop::ShowOpen(CommonDialog& dialog) {
    const ModalScope scope;
    QFileDialog box(activeWindow(), dialog.DialogTitle.isEmpty() ? QObject::tr("Open") : dialog.DialogTitle);
    box.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile makes Qt refuse a name that does not exist; with AnyFile the caller may get
    // such a name and has to cope with it.
    box.setFileMode((dialog.Flags & DialogFlags::FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    box.setNameFilter(QtFileFilter(dialog.Filter));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    dialog.FileName = box.selectedFiles().constFirst();
    return true;
}

// Qt asks before overwriting unless told not to, so the option is the reverse of the flag: it is
// set when OverwritePrompt is absent.
bool QtDesktop::ShowSave(CommonDialog& dialog) {
    const ModalScope scope;
    QFileDialog box(activeWindow(), dialog.DialogTitle.isEmpty() ? QObject::tr("Save As") : dialog.DialogTitle);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    box.setNameFilter(QtFileFilter(dialog.Filter));
    // The file is written under exactly the name entered: no default suffix.
    box.setOption(QFileDialog::DontConfirmOverwrite, (dialog.Flags & DialogFlags::OverwritePrompt) == 0);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    dialog.FileName = box.selectedFiles().constFirst();
    return true;
}

bool QtDesktop::ShowColor(CommonDialog& dialog) {
    const ModalScope scope;
    const QColor color =
        QColorDialog::getColor(initialColor(dialog), activeWindow(),
                               dialog.DialogTitle.isEmpty() ? QObject::tr("Color") : dialog.DialogTitle);
    // getColor reports a cancel as an invalid colour, the one sign that tells it from a chosen
    // black.
    if (!color.isValid()) return false;
    dialog.Color = toColorValue(color);
    return true;
}

bool QtDesktop::ShowSafeColor(CommonDialog& dialog) {
    const ModalScope scope;
    SafeColorDialog box(initialColor(dialog), activeWindow());
    if (!dialog.DialogTitle.isEmpty()) box.setWindowTitle(dialog.DialogTitle);
    if (box.exec() != QDialog::Accepted) return false;
    // The dialog starts on the web-safe colour nearest to the initial one, so accepting it
    // untouched can still change dialog.Color.
    dialog.Color = toColorValue(box.selectedColor());
    return true;
}

// The caller owns the printer. The dialog writes the user's choices straight into it, so it is
// created first and outlives the dialog.
std::unique_ptr<QPrinter> QtDesktop::ShowPrinter(CommonDialog& dialog) {
    const ModalScope scope;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("kalivo"));
    // With no printer to print to, the dialog prints to a file, and without a
    // name of ours it offers a folder, which it then refuses as a directory.
    if (printer->outputFormat() != QPrinter::NativeFormat)
        printer->setOutputFileName(QDir::current().absoluteFilePath(PrintFileName));
    QPrintDialog box(printer.get(), activeWindow());
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize |
                                                       QAbstractPrintDialog::PrintCollateCopies;
    // This flag forbids where the Qt option allows, hence the negation.
    if (!(dialog.Flags & DialogFlags::PrintNoPageNums)) options |= QAbstractPrintDialog::PrintPageRange;
    if (dialog.Flags & DialogFlags::PrintSelection) {
        options |= QAbstractPrintDialog::PrintSelection;
        // The option just makes the choice available; this line also preselects it.
        printer->setPrintRange(QPrinter::Selection);
    }
    box.setOptions(options);
    if (box.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

namespace {

// Ends a nested event loop when the watched window is hidden or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop) : loop_(loop) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only hiding is seen here; destruction reaches the loop through the connection made in
        // ShowModal.
        if (event->type() == QEvent::Hide) loop_.quit();
        // The event is passed on, so the window still handles its own hiding.
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

}  // namespace

// Returns once the window is hidden or destroyed. Program::discard hides a window before its
// deferred deletion, so unloading the modal window from its own handler ends the wait as well.
void QtDesktop::ShowModal(Form& window, Form* owner) {
    const ModalScope scope;
    QPointer<Form> guard(&window);
    // The window manager keeps the modal window above its owner.
    if (owner) {
        // winId() forces the native window into being; before that windowHandle() may be null and
        // no transient parent could be set.
        window.winId();
        owner->winId();
        if (window.windowHandle() && owner->windowHandle())
            window.windowHandle()->setTransientParent(owner->windowHandle());
    }
    QEventLoop loop;
    HideWatcher watcher(window, loop);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Set before Show(), because Qt does not apply a change of modality to a window already on the
    // screen.
    window.setWindowModality(Qt::ApplicationModal);
    window.Show();
    // A window that was hidden again during Show() has already sent its hide event, and a loop
    // started now would have nothing left to end it.
    if (window.isVisible()) loop.exec();
    // The window may have been destroyed while the loop ran, so from here on it is reached through
    // the guard alone.
    if (guard) {
        guard->removeEventFilter(&watcher);
        // Undone so that a later plain Show() of the same window does not block the others.
        guard->setWindowModality(Qt::NonModal);
    }
}

void QtDesktop::SetClipboardText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

// Read afresh at each call, so a run that passes midnight gets the new day.
QDate QtDesktop::Today() { return QDate::currentDate(); }

}  // namespace kalivo
