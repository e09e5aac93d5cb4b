/*
 * Starts the application: it sets the name, version and icon, creates the desktop and program
 * objects, shows the splash window and runs the Qt event loop until the program ends.
 */
#include "platform/Program.h"
#include "platform/QtDesktop.h"
#include "platform/TextFile.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    kalivo::LetWritesFailPastTheFileSizeLimit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalivo"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(kalivo::Program::Major())
                                            .arg(kalivo::Program::Minor())
                                            .arg(kalivo::Program::Revision()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kalivo/icon.png")));
    QApplication::setDesktopFileName(QStringLiteral("kalivo"));
    // Only the main menu's Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // Declared before program, which is given a reference to it, so it is destroyed after program.
    kalivo::QtDesktop desktop;
    kalivo::Program program(desktop);
    // With quitting on the last closed window switched off, this callback is what ends the event
    // loop.
    program.setOnEnd([] { QCoreApplication::quit(); });
    program.form<kalivo::frmSplash>().Show();
    return QApplication::exec();
}
