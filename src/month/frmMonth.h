/*
 * Declares the month window as public widgets and handlers. The constructor creates and connects
 * them, Form_Load sets the first choices, and cmdMake_Click reads the widgets back when a page is
 * made.
 */
#pragma once

#include "platform/Desktop.h"
#include "platform/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kalivo {

class LineBox;
class PictureBox;
class TextBox;

// The month window: the inputs of a month page that do not live in the editor
// windows, the two picture pickers, the doors to the editors, and "Create
// Calendar", which gathers everything and hands the page to the output window.
class frmMonth : public Form {
    Q_OBJECT

public:
    explicit frmMonth(Program& program);

    void Form_Load() override;
    void txtPre_DblClick();
    void txtPost_DblClick();
    void txtYear_DblClick();
    void cmdAddBkgrnd_Click();
    void cmdGraphic_Click();
    void cmdView_Click();
    void cmdAddEvent_Click();
    void cmdColor_Click();
    void cmdFooter_Click();
    void cmdRestore_Click();
    void cmdMake_Click();
    void cmdHelp_Click();
    void cmdExit_Click();

    // The pointers have no initial value; the constructor assigns each of them, so a widget added
    // here must be created there before anything uses it.
    QLabel* lblTitle;
    LineBox* txtTitle;
    QCheckBox* chkBold;
    QCheckBox* chkCenter;
    QCheckBox* chkItalic;
    QLabel* lblMonth;
    QComboBox* cboMonth;
    QLabel* lblYear;
    LineBox* txtYear;
    QLabel* lblBGrnd;
    LineBox* txtBckGrnd;
    QLabel* lblGraphic;
    LineBox* txtGraphic;
    QLabel* lblWid;
    LineBox* txtGrWd;
    QLabel* lblHT;
    LineBox* txtGrHt;
    QPushButton* cmdView;
    // Never made visible by this window's handlers; it keeps the chosen graphic so that
    // cmdView_Click can size the viewer.
    PictureBox* picGraph;
    QGroupBox* frmHTML;
    QRadioButton* optHtml;
    QRadioButton* optCode;
    QGroupBox* frmFrame;
    QRadioButton* optThin;
    QRadioButton* optMed;
    QRadioButton* optThick;
    QLabel* lblCalP;
    QLabel* lblPre;
    TextBox* txtPre;
    QCheckBox* chkPreBold;
    QCheckBox* chkPreCenter;
    QCheckBox* chkPreItalic;
    QLabel* lblCalPo;
    QLabel* lblPostt;
    TextBox* txtPost;
    QCheckBox* chkPostBold;
    QCheckBox* chkPostCenter;
    QCheckBox* chkPostItalic;
    // Hidden flag, ticked by cmdFooter_Click: the page then carries the link footer.
    QCheckBox* chkLink;

    QPushButton* cmdAddBkgrnd;
    QPushButton* cmdGraphic;
    QPushButton* cmdAddEvent;
    QPushButton* cmdColor;
    QPushButton* cmdFooter;
    QPushButton* cmdRestore;
    QPushButton* cmdMake;
    QPushButton* cmdHelp;
    QPushButton* cmdExit;

    // Background, graphic and backup file each have their own dialog data, so flags, filter and
    // file name of one do not reach the others.
    CommonDialog CommonDialog3{QStringLiteral("CommonDialog3")};
    CommonDialog CommonDialog4{QStringLiteral("CommonDialog4")};
    CommonDialog comdlgImport{QStringLiteral("comdlgImport")};

protected:
    // Closing by the title bar takes the same way as the Exit button, so the tables are released
    // and the main form returns.
    void TitleBarClose() override { cmdExit_Click(); }
};

}  // namespace kalivo
