#pragma once

#include "common/BorderPreset.h"
#include "common/OutputMode.h"
#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kalivo {

class LineBox;

// What the year and fiscal-year windows share: a title row, a year row, the
// "HTML or Code" and "Border" frames and the three buttons in one row.
class PeriodWindow : public Form {
    Q_OBJECT

public:
    QLabel* lblTitle;
    LineBox* txtTitle;
    QLabel* lblYear;
    LineBox* yearBox;  // txtYr or txtFisYr
    QGroupBox* frmHtml;
    QRadioButton* optHtml;
    QRadioButton* optCode;
    QGroupBox* frmBorder;
    QRadioButton* optThin;
    QRadioButton* optMed;
    QRadioButton* optThick;
    QPushButton* cmdCreate;
    QPushButton* cmdHelp;
    QPushButton* cmdExit;

    // The BorderPreset of the option that is on.
    BorderPreset Border() const;
    OutputMode Mode() const;

    // The captions and tooltips that differ between the two windows.
    struct Texts {
        QString caption;
        QString titleLabel, titleTip;
        QString yearName, yearLabel, yearTip;
        QString frameHtmlTip, optHtmlTip, optCodeTip;
        QString frameBorderTip, optThinTip, optMedTip, optThickTip;
        QString createTip, helpTip, exitTip;
    };

protected:
    PeriodWindow(Program& program, const QString& name, const Texts& texts);

    // The load values: the current year, "Medium" and "HTML", in this order.
    void LoadDefaults();
    // Tells the user the year box holds no usable year and puts the focus there.
    void RefuseYear();
    // Empties both tables this window reads, unloads it and shows the main menu.
    void ExitToMenu();

    void TitleBarClose() override;
};

}  // namespace kalivo
