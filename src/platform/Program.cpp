#include "platform/Program.h"

#include "platform/Form.h"

#include <QCoreApplication>
#include <QDir>

namespace kalivo {

Program::Program(Desktop& desktop)
    : HelpFolders(HelpFoldersFor(QCoreApplication::applicationDirPath())),
      desktop_(desktop),
      heldKeys_(std::make_unique<HeldKeys>()) {}

QStringList Program::HelpFoldersFor(const QString& programFolder, const QString& configuredFolder) {
    QStringList folders{
        QStringLiteral("."), programFolder,
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(KALIVO_DATA_FROM_PROGRAM)))};
    const QString configured = QDir::cleanPath(configuredFolder);
    if (!folders.contains(configured)) folders << configured;
    return folders;
}

Program::~Program() {
    for (auto& [type, window] : forms_) delete window;
    forms_.clear();
    collectUnloaded();
}

void Program::unload(std::type_index type) {
    auto it = forms_.find(type);
    if (it == forms_.end()) return;
    Form* window = it->second;
    forms_.erase(it);
    discard(window);
}

void Program::unload(const Form& window) {
    unload(typeid(window));
}

// The window is destroyed from the event loop once its events are done. Until
// then the program keeps it, so that a run that ends first destroys it with
// the program; the windows destroyed meanwhile leave the list, which so holds
// no more than the windows still waiting.
void Program::discard(Form* window) {
    window->hide();
    window->deleteLater();
    std::erase_if(unloaded_, [](const QPointer<Form>& left) { return left.isNull(); });
    unloaded_.emplace_back(window);
}

void Program::collectUnloaded() {
    for (auto& window : unloaded_) delete window.data();
    unloaded_.clear();
}

bool Program::isShown(const Form& window) {
    return window.isVisible();
}

void Program::End() {
    ended_ = true;
    auto forms = std::move(forms_);
    forms_.clear();
    for (auto& [type, window] : forms) discard(window);
    if (onEnd_) onEnd_();
}

MsgResult Program::MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title) {
    return desktop_.MsgBox(prompt, buttons, icon, title.isEmpty() ? Title() : title);
}

}  // namespace kalivo
