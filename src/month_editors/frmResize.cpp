/*
 * Builds a dialog of seven option buttons and an OK button, and reports the caption of the checked
 * one. OK, Escape and the title bar all end in cmdOK_Click, so each of them keeps the current
 * choice and none cancels it.
 */
#include "month_editors/frmResize.h"

#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kalivo {

frmResize::frmResize(Program& program) : Form(program, QStringLiteral("frmResize")) {
    setWindowTitle(QStringLiteral("Kalivo - Resize Back Button"));
    setBackColor(*this, QColor(192, 255, 192));
    setFont(vbFont(QStringLiteral("Arial"), 8.25));
    setEscapeCloses();

    Label1 = makeLabel(
        QStringLiteral("Label1"),
        QStringLiteral("Please select an option below to choose a maximum value for the graphic."), this);
    Label1->setWordWrap(true);
    Frame1 = makeFrame(QStringLiteral("Frame1"), QStringLiteral("Selected Resize Factor"), QString(), this);
    auto* row = new QHBoxLayout(Frame1);
    const QString captions[] = {QStringLiteral("25"),  QStringLiteral("50"),  QStringLiteral("75"),
                                QStringLiteral("100"), QStringLiteral("125"), QStringLiteral("150"),
                                QStringLiteral("None")};
    // The loop runs to the size of optSize and indexes captions with it, so a new option needs
    // both arrays extended. Sharing Frame1 as parent makes the buttons mutually exclusive.
    for (std::size_t k = 0; k < optSize.size(); ++k) {
        optSize[k] = makeOption(QStringLiteral("optSize(%1)").arg(k), captions[k], QString(), Frame1);
        row->addWidget(optSize[k]);
    }
    cmdOK = makeButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), QString(), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Frame1);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    // The design size is a minimum that a larger layout hint overrides. An explicit resize also
    // makes Form::Show skip its adjustSize.
    resize(sizeHint().expandedTo(QSize(twips(5535), twips(1905))));

    connect(cmdOK, &QPushButton::clicked, this, &frmResize::cmdOK_Click);
}

void frmResize::cmdOK_Click() {
    hide();
}

QString frmResize::SelectedCaption() const {
    for (const QRadioButton* option : optSize)
        if (option->isChecked()) return option->text();
    // Differs from the option "None", which returns the text "None".
    return {};
}

}  // namespace kalivo
