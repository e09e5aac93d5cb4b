#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Program.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QString>
#include <QTest>
#include <QWidget>

namespace kalivo::testing {

// A fresh run of the program with a scripted desktop, for flows through the
// windows' buttons.
class FlowTest : public ::testing::Test {
protected:
    // The help window opens the shipped help document.
    FlowTest() { program.HelpFolders = {QStringLiteral(KALIVO_RESOURCES_DIR)}; }

    void TearDown() override {
        desktop.verifyDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A control of a window by its name ("cmdMake", "txtClr(3)").
    template <class T = QWidget>
    T* control(QWidget& window, const QString& name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << "no control " << name.toStdString() << " in "
                                  << window.objectName().toStdString();
        return found;
    }

    // Clicks a button as the user would; a disabled button does nothing.
    void click(QWidget& window, const QString& name) {
        if (auto* button = control<QAbstractButton>(window, name)) button->click();
    }

    // A real double-click of the left mouse button, which the box's own mouse
    // handler turns into its double-click signal.
    static void doubleClick(LineBox* box) { QTest::mouseDClick(box, Qt::LeftButton); }
    static void doubleClick(TextBox* box) { QTest::mouseDClick(box->viewport(), Qt::LeftButton); }

    ScriptedDesktop desktop;
    Program program{desktop};
};

// The working folder, changed for as long as the object lives.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : earlier_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~WorkingFolder() { QDir::setCurrent(earlier_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString earlier_;
};

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace kalivo::testing
