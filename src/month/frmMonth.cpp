/*
 * Runs the month window: the constructor builds and connects the controls, Form_Load sets the
 * starting choices, and the button handlers pick pictures, open the neighbouring windows, import a
 * backup or create the page. The day texts, colours and footer live in the boxes of other windows,
 * which are reached through Program::form. cmdMake_Click checks the year and month, copies all
 * boxes into one MonthPageInputs and hands the page and its backup text to the output window.
 * cmdRestore_Click goes the other way, from the lines of a backup file into the same boxes.
 */
#include "month/frmMonth.h"

#include "calendar/YearText.h"
#include "calendar/modCalDec.h"
#include "common/BackCaption.h"
#include "common/PageHead.h"
#include "month/BackupImport.h"
#include "month/BackupText.h"
#include "month/MonthPage.h"
#include "month_editors/PictureBox.h"
#include "month_editors/ResizeRule.h"
#include "month_editors/frmAddEvent.h"
#include "month_editors/frmColor.h"
#include "month_editors/frmFooter.h"
#include "month_editors/frmGrView.h"
#include "month_editors/frmRecur.h"
#include "platform/Controls.h"
#include "platform/FileMessages.h"
#include "platform/OptionFrame.h"
#include "platform/Program.h"
#include "platform/Twips.h"
#include "shell/frmData.h"
#include "shell/frmHelp.h"
#include "shell/frmKalivo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kalivo {

namespace {

// With wrapping off, a line on the screen is a line the user typed, and the horizontal bar reaches
// the part of a long one that runs past the edge. The parent owns the box.
TextBox* makeTextArea(const QString& name, const QString& toolTip, QWidget* parent) {
    auto* box = new TextBox(name, parent);
    box->setToolTip(toolTip);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

// font() gives a const reference, so the weight is changed on a copy and set back; the family and
// size stay those the label already had.
QLabel* makeBoldLabel(const QString& name, const QString& text, QWidget* parent) {
    QLabel* label = makeLabel(name, text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

// Every control gets this window as its parent, so Qt deletes it together with the window. The
// starting month, year and options are not set here but in Form_Load.
frmMonth::frmMonth(Program& program) : Form(program, QStringLiteral("frmMonth")) {
    setWindowTitle(QStringLiteral("Kalivo - Month Calendar"));
    setFont(vbFont(QStringLiteral("Arial"), 8.25));
    setBackColor(*this, QColor(0xFF, 0xE0, 0xC0));

    lblTitle = makeLabel(QStringLiteral("lblTitle"), QStringLiteral("Title: "), this);
    txtTitle = new LineBox(QStringLiteral("txtTitle"), this);
    txtTitle->setToolTip(QStringLiteral("Enter the title of the calendar"));
    chkBold = makeCheck(QStringLiteral("chkBold"), QStringLiteral("Bold"), QString(), this);
    chkCenter = makeCheck(QStringLiteral("chkCenter"), QStringLiteral("Center"), QString(), this);
    chkItalic = makeCheck(QStringLiteral("chkItalic"), QStringLiteral("Italicize"), QString(), this);

    lblMonth = makeLabel(QStringLiteral("lblMonth"), QStringLiteral("Month:  "), this);
    // The entries come from MonthName, as does the text Form_Load selects, so today's month
    // matches an entry of the list.
    QStringList months;
    for (int month = 1; month <= 12; ++month) months << MonthName(month);
    cboMonth = makeCombo(QStringLiteral("cboMonth"), months, QString(), this);
    // A combo box that has been filled stands on its first entry; -1 takes that choice away until
    // Form_Load or the user makes one.
    cboMonth->setCurrentIndex(-1);
    cboMonth->setToolTip(QStringLiteral("Choose the month"));
    lblYear = makeLabel(QStringLiteral("lblYear"), QStringLiteral("Year: "), this);
    txtYear = new LineBox(QStringLiteral("txtYear"), this);
    txtYear->setToolTip(QStringLiteral("Enter the year"));

    lblBGrnd = makeLabel(QStringLiteral("lblBGrnd"), QStringLiteral("BKgrnd: "), this);
    txtBckGrnd = new LineBox(QStringLiteral("txtBckGrnd"), this);
    lblGraphic = makeLabel(QStringLiteral("lblGraphic"), QStringLiteral("Graphic: "), this);
    txtGraphic = new LineBox(QStringLiteral("txtGraphic"), this);
    txtGraphic->setToolTip(QStringLiteral(
        "Insert a graphic for the calendar (optional).  This will go to the top of the calendar."));
    lblWid = makeLabel(QStringLiteral("lblWid"), QStringLiteral("Width: "), this);
    txtGrWd = new LineBox(QStringLiteral("txtGrWd"), this);
    lblHT = makeLabel(QStringLiteral("lblHT"), QStringLiteral("Height: "), this);
    txtGrHt = new LineBox(QStringLiteral("txtGrHt"), this);
    cmdView = makeButton(QStringLiteral("cmdView"), QStringLiteral("View Graphic"), QString(), this);

    // Stays hidden and is in no layout, hence the explicit size. It holds the chosen graphic:
    // cmdGraphic_Click puts the picture in, and cmdView_Click reads its measurements to size the
    // viewer.
    picGraph = new PictureBox(QStringLiteral("picGraph"), this);
    picGraph->resize(twips(1215), twips(495));
    picGraph->setVisible(false);

    // The entries tie the buttons to the members optHtml and optCode, which Form_Load and
    // cmdMake_Click use later.
    frmHTML = makeOptionFrame(
        {QStringLiteral("frmHTML"), QStringLiteral("HTML or CODE"), QString(), OptionArrangement::Column},
        {{optHtml, QStringLiteral("optHtml"), QStringLiteral("Full HTML"),
          QStringLiteral("Full HTML document")},
         {optCode, QStringLiteral("optCode"), QStringLiteral("Code Only"),
          QStringLiteral("HTML-insertable code")}},
        this);
    frmFrame = makeOptionFrame(
        {QStringLiteral("frmFrame"), QStringLiteral("Border Size"), QString(), OptionArrangement::Column},
        {{optThin, QStringLiteral("optThin"), QStringLiteral("Thin"), QStringLiteral("Small border")},
         {optMed, QStringLiteral("optMed"), QStringLiteral("Medium"), QStringLiteral("Medium border")},
         {optThick, QStringLiteral("optThick"), QStringLiteral("Thick"), QStringLiteral("Big border")}},
        this);

    lblCalP = makeBoldLabel(QStringLiteral("lblCalP"), QStringLiteral("Calendar"), this);
    lblPre = makeBoldLabel(QStringLiteral("lblPre"), QStringLiteral("Pre Text:"), this);
    txtPre = makeTextArea(QStringLiteral("txtPre"),
                          QStringLiteral("Enter any text you wish to precede the calendar"), this);
    chkPreBold = makeCheck(QStringLiteral("chkPreBold"), QStringLiteral("Bold"), QString(), this);
    chkPreCenter = makeCheck(QStringLiteral("chkPreCenter"), QStringLiteral("Center"), QString(), this);
    chkPreItalic = makeCheck(QStringLiteral("chkPreItalic"), QStringLiteral("Italic"), QString(), this);
    lblCalPo = makeBoldLabel(QStringLiteral("lblCalPo"), QStringLiteral("Calendar"), this);
    lblPostt = makeBoldLabel(QStringLiteral("lblPostt"), QStringLiteral("Post Text: "), this);
    txtPost = makeTextArea(QStringLiteral("txtPost"),
                           QStringLiteral("Insert any text you wish to follow the calendar"), this);
    chkPostBold = makeCheck(QStringLiteral("chkPostBold"), QStringLiteral("Bold"), QString(), this);
    chkPostCenter = makeCheck(QStringLiteral("chkPostCenter"), QStringLiteral("Center"), QString(), this);
    chkPostItalic = makeCheck(QStringLiteral("chkPostItalic"), QStringLiteral("Italic"), QString(), this);
    // A flag rather than a control for the user, as it is hidden and has no caption.
    // cmdFooter_Click ticks it, cmdMake_Click reads it, and no handler of this window clears it.
    chkLink = makeCheck(QStringLiteral("chkLink"), QString(), QString(), this);
    chkLink->setVisible(false);

    cmdAddBkgrnd = makeButton(QStringLiteral("cmdAddBkgrnd"), QStringLiteral("Add Background"),
                              QStringLiteral("Add a background image if desired"), this);
    cmdGraphic = makeButton(QStringLiteral("cmdGraphic"), QStringLiteral("Add Graphic"),
                            QStringLiteral("Add a graphic to the calendar"), this);
    cmdAddEvent = makeButton(QStringLiteral("cmdAddEvent"), QStringLiteral("Add Events"), QString(), this);
    cmdColor = makeButton(QStringLiteral("cmdColor"), QStringLiteral("Add Color"), QString(), this);
    cmdFooter = makeButton(QStringLiteral("cmdFooter"), QStringLiteral("Add Link Info"), QString(), this);
    cmdRestore =
        makeButton(QStringLiteral("cmdRestore"), QStringLiteral("Import Backup File"), QString(), this);
    cmdMake = makeButton(QStringLiteral("cmdMake"), QStringLiteral("Create Calendar"),
                         QStringLiteral("Generate the code"), this);
    cmdHelp = makeButton(QStringLiteral("cmdHelp"), QStringLiteral("Help"),
                         QStringLiteral("Access the help file"), this);
    // The ampersand is not shown as text; it makes Alt+X a shortcut for the button.
    cmdExit = makeButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"),
                         QStringLiteral("Exit to the main form"), this);

    // Column 0 holds the labels and columns 1 to 4 the boxes. A box with a row to itself spans all
    // four, while the width and height row fills the five columns one by one, with cmdView in the
    // last.
    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(6);
    inputs->setVerticalSpacing(6);
    inputs->addWidget(lblTitle, 0, 0);
    inputs->addWidget(txtTitle, 0, 1, 1, 4);
    auto* titleStyle = new QHBoxLayout;
    for (QCheckBox* box : {chkBold, chkCenter, chkItalic}) titleStyle->addWidget(box);
    // The stretch after the check boxes takes up the spare width, so they stay together at the
    // left; the pre-text and post-text styles below do the same.
    titleStyle->addStretch(1);
    inputs->addLayout(titleStyle, 1, 1, 1, 4);
    inputs->addWidget(lblMonth, 2, 0);
    inputs->addWidget(cboMonth, 2, 1);
    inputs->addWidget(lblYear, 2, 2);
    inputs->addWidget(txtYear, 2, 3, 1, 2);
    inputs->addWidget(lblBGrnd, 3, 0);
    inputs->addWidget(txtBckGrnd, 3, 1, 1, 4);
    inputs->addWidget(lblGraphic, 4, 0);
    inputs->addWidget(txtGraphic, 4, 1, 1, 4);
    inputs->addWidget(lblWid, 5, 0);
    inputs->addWidget(txtGrWd, 5, 1);
    inputs->addWidget(lblHT, 5, 2);
    inputs->addWidget(txtGrHt, 5, 3);
    inputs->addWidget(cmdView, 5, 4);
    auto* options = new QHBoxLayout;
    options->addWidget(frmHTML);
    options->addWidget(frmFrame);
    inputs->addLayout(options, 6, 0, 1, 5);
    auto* preLabels = new QVBoxLayout;
    preLabels->addWidget(lblCalP);
    preLabels->addWidget(lblPre);
    preLabels->addStretch(1);
    inputs->addLayout(preLabels, 7, 0);
    inputs->addWidget(txtPre, 7, 1, 1, 4);
    auto* preStyle = new QHBoxLayout;
    for (QCheckBox* box : {chkPreBold, chkPreCenter, chkPreItalic}) preStyle->addWidget(box);
    preStyle->addStretch(1);
    inputs->addLayout(preStyle, 8, 1, 1, 4);
    auto* postLabels = new QVBoxLayout;
    postLabels->addWidget(lblCalPo);
    postLabels->addWidget(lblPostt);
    postLabels->addStretch(1);
    inputs->addLayout(postLabels, 9, 0);
    inputs->addWidget(txtPost, 9, 1, 1, 4);
    auto* postStyle = new QHBoxLayout;
    for (QCheckBox* box : {chkPostBold, chkPostCenter, chkPostItalic}) postStyle->addWidget(box);
    postStyle->addStretch(1);
    inputs->addLayout(postStyle, 10, 1, 1, 4);
    // Extra width goes to the columns of boxes and extra height to rows 7 and 9, the two text
    // areas; the other rows keep their natural height.
    inputs->setColumnStretch(1, 1);
    inputs->setColumnStretch(3, 1);
    inputs->setRowStretch(7, 1);
    inputs->setRowStretch(9, 1);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    // The order of this list is the order of the buttons from top to bottom. The shared minimum
    // size keeps short captions from giving smaller buttons.
    for (QPushButton* button : {cmdAddBkgrnd, cmdGraphic, cmdAddEvent, cmdColor, cmdFooter, cmdRestore,
                                cmdMake, cmdHelp, cmdExit}) {
        button->setMinimumSize(twips(1455), twips(375));
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    // Built with this as its parent, the layout becomes the window's own and takes over the two
    // inner layouts. The inputs have the stretch, so a wider window leaves the button column at
    // its width.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(inputs, 1);
    layout->addLayout(buttons);
    // Has to follow the layouts, since the size hint is worked out from what they hold. expandedTo
    // takes the larger width and the larger height separately: a hint of 500 x 400 against a floor
    // of 450 x 490 gives 500 x 490.
    resize(minimumSizeHint().expandedTo(QSize(twips(6810), twips(7350))));

    // With this as the receiver, Qt drops the connections when the window is destroyed.
    connect(txtPre, &TextBox::doubleClicked, this, &frmMonth::txtPre_DblClick);
    connect(txtPost, &TextBox::doubleClicked, this, &frmMonth::txtPost_DblClick);
    connect(txtYear, &LineBox::doubleClicked, this, &frmMonth::txtYear_DblClick);
    connect(cmdAddBkgrnd, &QPushButton::clicked, this, &frmMonth::cmdAddBkgrnd_Click);
    connect(cmdGraphic, &QPushButton::clicked, this, &frmMonth::cmdGraphic_Click);
    connect(cmdView, &QPushButton::clicked, this, &frmMonth::cmdView_Click);
    connect(cmdAddEvent, &QPushButton::clicked, this, &frmMonth::cmdAddEvent_Click);
    connect(cmdColor, &QPushButton::clicked, this, &frmMonth::cmdColor_Click);
    connect(cmdFooter, &QPushButton::clicked, this, &frmMonth::cmdFooter_Click);
    connect(cmdRestore, &QPushButton::clicked, this, &frmMonth::cmdRestore_Click);
    connect(cmdMake, &QPushButton::clicked, this, &frmMonth::cmdMake_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMonth::cmdHelp_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMonth::cmdExit_Click);
}

// The readers and writers of this program hold no file open between handlers,
// so there is nothing to close here.
void frmMonth::Form_Load() {
    // Full HTML and a medium border are also the defaults of MonthPageInputs, so the window and
    // the struct start out alike.
    optHtml->setChecked(true);
    optMed->setChecked(true);
    const QDate today = program().desktop().Today();
    cboMonth->setCurrentText(MonthName(today.month()));
    // The year is padded with zeros to four digits: 987 would be written as 0987, and 2024 stays
    // as it is.
    txtYear->setText(QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0')));
}

// Empties the whole box on a double click without asking; the post-text and year boxes behave the
// same way.
void frmMonth::txtPre_DblClick() {
    txtPre->clear();
}

void frmMonth::txtPost_DblClick() {
    txtPost->clear();
}

void frmMonth::txtYear_DblClick() {
    txtYear->clear();
}

void frmMonth::cmdAddBkgrnd_Click() {
    CommonDialog3.Flags = 0x10;
    // When no file comes back from the dialog, the stored path and the box both keep what they
    // had.
    if (!program().desktop().ShowOpen(CommonDialog3)) return;
    program().BackgroundPath = CommonDialog3.FileName;
    // The background is only checked to be a picture; nothing of it is shown
    // or kept, so it is decoded at the smallest size.
    if (LoadPictureOrSay(program(), program().BackgroundPath, QSize(1, 1)).isNull()) return;
    // The box gets the bare name because its text becomes the BACKGROUND attribute of the page.
    // The full path is kept in the program and goes into the location comment.
    txtBckGrnd->setText(BareFileName(program().BackgroundPath));
}

void frmMonth::cmdGraphic_Click() {
    CommonDialog4.Flags = DialogFlags::Explorer;
    if (!program().desktop().ShowOpen(CommonDialog4)) return;
    program().GraphicPath = CommonDialog4.FileName;
    // The viewer's largest picture size is passed along as the bound for loading, as the viewer is
    // where the picture will be seen.
    const Picture graphic = LoadPictureOrSay(program(), program().GraphicPath, frmGrView::LargestPicture());
    if (graphic.isNull()) return;
    // The same picture goes to the hidden holder and to the viewer, so cmdView_Click has nothing
    // to load and can size the viewer from the holder.
    picGraph->setPicture(graphic);
    program().form<frmGrView>().picPV->setPicture(graphic);
    // The measured size replaces anything typed in the two boxes. It is plain text from here on,
    // so the user can still change it, and the page takes whatever the boxes hold.
    txtGrWd->setText(MeasuredSizeText(graphic.size.width()));
    txtGrHt->setText(MeasuredSizeText(graphic.size.height()));
    txtGraphic->setText(BareFileName(program().GraphicPath));
}

void frmMonth::cmdView_Click() {
    frmGrView& viewer = program().form<frmGrView>();
    // The viewer's button is given its month caption before the viewer is shown, so it opens with
    // the right text.
    viewer.cmdDone->setText(BackCaption::ViewerMonth);
    viewer.setHeight(picGraph->HeightTwips() + viewer.Height() + 50);
    viewer.setWidth(picGraph->WidthTwips() + 100);
    hide();
    viewer.Show();
}

void frmMonth::cmdAddEvent_Click() {
    // The advice has to be answered while this window is still on the screen; after that the
    // day-events window takes its place.
    program().MsgBox(QStringLiteral("It is recommended that recurring events be added first."),
                     MsgButtons::OK, MsgIcon::Information);
    hide();
    program().form<frmAddEvent>().Show();
}

void frmMonth::cmdColor_Click() {
    // Hidden and not unloaded, so the boxes of this window keep their contents while the colours
    // are being chosen.
    hide();
    program().form<frmColor>().Show();
}

void frmMonth::cmdFooter_Click() {
    // Opening the footer window is enough to turn the footer on, whatever is filled in there. With
    // all its fields empty, the footer block of the page is a single "<BR>" line.
    chkLink->setChecked(true);
    program().form<frmFooter>().Show();
    hide();
}

void frmMonth::cmdRestore_Click() {
    Program& run = program();
    run.MsgBox(
        QStringLiteral("There is no need to re-add any recurring events to the backup file as they are "
                       "already present."),
        MsgButtons::OK, MsgIcon::Information);
    comdlgImport.Flags = DialogFlags::FileMustExist;
    comdlgImport.Filter = QStringLiteral("Backup Files|*.qvb");
    if (!run.desktop().ShowOpen(comdlgImport)) return;
    const QString path = comdlgImport.FileName;

    // The whole file is read and checked first, so a file that is no backup
    // file changes no field.
    QStringList lines;
    // Both this return and the one below come before the first setText, which is what keeps the
    // fields unchanged when a file is refused.
    if (!ReadTextLinesOrSay(run, path, &lines)) return;
    const BackupReading reading = ReadBackupLines(lines);
    if (!reading.fields) {
        SayNotAFileOfKind(run, path, QStringLiteral("a Kalivo backup file"), reading.problem);
        return;
    }
    // f refers into reading, which therefore has to stay alive until the last box is written.
    const BackupFields& f = *reading.fields;

    // Written in the file's order: the day-events window, created by its first
    // box, fills the holidays of the month already written, and the file's
    // lines replace them right away.
    cboMonth->setCurrentText(f.cboMonth);
    txtYear->setText(f.txtYear);
    txtTitle->setText(f.txtTitle);
    txtBckGrnd->setText(f.txtBckGrnd);
    txtGraphic->setText(f.txtGraphic);
    frmColor& colors = run.form<frmColor>();
    // The labels show the number and heading colours as text, for example "Font = #FFFFFF BackG =
    // #000000". cmdMake_Click does not read them; it takes its colours from txtClr and txtBG.
    colors.Label2->setText(QStringLiteral("Font = ") + f.numericFont + QStringLiteral(" BackG = ") +
                           f.numericBack);
    colors.Label1->setText(QStringLiteral("Font = ") + f.headingFont + QStringLiteral(" BackG = ") +
                           f.headingBack);
    frmAddEvent& events = run.form<frmAddEvent>();
    // Days count from 1 and the boxes from 0, so day 1 goes to Text[0]. cmdMake_Click reads them
    // back with the same shift.
    for (int day = 1; day <= DayBoxCount; ++day)
        events.Text[static_cast<std::size_t>(day - 1)]->setText(
            f.dayTexts[static_cast<std::size_t>(day - 1)]);
    for (int slot = 0; slot < ColorSlotCount; ++slot)
        colors.txtClr[static_cast<std::size_t>(slot)]->setText(f.fontColors[static_cast<std::size_t>(slot)]);
    for (int slot = 0; slot < ColorSlotCount; ++slot)
        colors.txtBG[static_cast<std::size_t>(slot)]->setText(f.backColors[static_cast<std::size_t>(slot)]);
    // Waits until both loops are done, so that the font and the background of every slot are the
    // file's when its preview is made.
    for (int slot = 0; slot < ColorSlotCount; ++slot) colors.SlotPreview(slot);
    txtPre->setText(f.txtPre);
    txtPost->setText(f.txtPost);
    // A file in the old layout leaves the width, height and footer boxes as they were; only the
    // newer layout fills them.
    if (f.oldLayout) {
        run.MsgBox(QStringLiteral("A file generated with Kalivo 2.5 or earlier has been imported."),
                   MsgButtons::OK, MsgIcon::None);
    } else {
        txtGrWd->setText(f.txtGrWd);
        txtGrHt->setText(f.txtGrHt);
        // form gives the window without showing it, so its boxes are filled while the month window
        // stays in front.
        frmFooter& footer = run.form<frmFooter>();
        footer.txtURL->setText(f.footer.txtURL);
        footer.txtBB->setText(f.footer.txtBB);
        footer.txtBBHT->setText(f.footer.txtBBHT);
        footer.txtBBWd->setText(f.footer.txtBBWd);
        footer.txtII->setText(f.footer.txtII);
        footer.txtPhone->setText(f.footer.txtPhone);
        footer.txtEMail->setText(f.footer.txtEMail);
        footer.txtFrame->setText(f.footer.txtFrame);
    }
    // Asked last, when the day boxes already hold the texts of the backup, so a recurring events
    // file is imported on top of them and not overwritten by them.
    if (run.MsgBox(QStringLiteral("Would you like to import a recurring events file also?"),
                   MsgButtons::YesNo, MsgIcon::None,
                   QStringLiteral("Import Recurring events?")) == MsgResult::Yes)
        run.form<frmRecur>().cmdImport_Click();
}

void frmMonth::cmdHelp_Click() {
    ShowHelp(*this, BackCaption::HelpMonth);
}

void frmMonth::cmdExit_Click() {
    // Kept in a local reference because the program is still needed after this window has been
    // unloaded.
    Program& run = program();
    run.tables.ReleaseYearRef();
    run.tables.ReleaseMonth();
    // Only a colour window on the screen is unloaded; a hidden one keeps its
    // colours for the next visit.
    if (run.isVisible<frmColor>()) run.unload<frmColor>();
    picGraph->clearPicture();
    // From here on only run is used, and no member of this window.
    run.unload(*this);
    run.form<frmKalivo>().Show();
}

void frmMonth::cmdMake_Click() {
    Program& run = program();
    // A page is only started for a year and a month it can place, so a refused
    // press writes no title and leaves the colour window as it is.
    const auto year = YearFromText(txtYear->text());
    // A refused year puts the cursor in the box with its text selected, so the next key typed
    // replaces it.
    if (!year) {
        run.MsgBox(QStringLiteral("Please enter a valid year."), MsgButtons::OK, MsgIcon::Exclamation);
        txtYear->setFocus();
        txtYear->selectAll();
        return;
    }
    // 0 stands for a text that is no month. It is turned away here because the month number is
    // used further down to look up the row of the month.
    const int month = MonthNumber(cboMonth->currentText());
    if (month == 0) {
        run.MsgBox(QStringLiteral("Please choose a month from the list."), MsgButtons::OK,
                   MsgIcon::Exclamation);
        cboMonth->setFocus();
        return;
    }

    MonthPageInputs in;
    // The default goes into the box itself, and in.txtTitle is read from the box further down, so
    // the page and the window show the same title: "May" and "2024" give "May 2024". A box holding
    // only blanks does not count as empty and gets no default.
    if (txtTitle->text().isEmpty())
        txtTitle->setText(MonthDefaultTitle(cboMonth->currentText(), txtYear->text()));
    // Copied untrimmed, as MonthPageInputs asks; the builders of the page trim what they write.
    in.txtPre = txtPre->Text();
    in.chkPreBold = chkPreBold->isChecked();
    in.chkPreCenter = chkPreCenter->isChecked();
    in.chkPreItalic = chkPreItalic->isChecked();
    in.txtPost = txtPost->Text();
    in.chkPostBold = chkPostBold->isChecked();
    in.chkPostCenter = chkPostCenter->isChecked();
    in.chkPostItalic = chkPostItalic->isChecked();

    // The first read of the colour slots creates the colour window, and the
    // first read of the day boxes the day-events window with its holidays.
    frmColor& colors = run.form<frmColor>();
    in.colors[HeadingSlot] = {colors.txtClr[HeadingSlot]->text(), colors.txtBG[HeadingSlot]->text()};
    frmAddEvent& events = run.form<frmAddEvent>();
    for (int day = 1; day <= DayBoxCount; ++day)
        in.dayTexts[static_cast<std::size_t>(day - 1)] = events.Text[day - 1]->Text();
    // colors refers to the window that is unloaded after these two loops, so every slot has to be
    // copied before that, and the reference is not used afterwards.
    for (int slot = 0; slot < ColorSlotCount; ++slot)
        in.colors[static_cast<std::size_t>(slot)].font = colors.txtClr[slot]->text();
    for (int slot = 0; slot < ColorSlotCount; ++slot)
        in.colors[static_cast<std::size_t>(slot)].background = colors.txtBG[slot]->text();
    // The colours chosen apply to this one page.
    run.unload<frmColor>();

    in.border = CheckedBorder(optThin, optMed, optThick);
    in.txtTitle = txtTitle->text();
    in.chkBold = chkBold->isChecked();
    in.chkCenter = chkCenter->isChecked();
    in.chkItalic = chkItalic->isChecked();
    in.cboMonth = cboMonth->currentText();
    in.txtYear = txtYear->text();
    in.txtGraphic = txtGraphic->text();
    // The picture boxes hold bare names, so the full paths for the location comments come from the
    // program, where the pickers stored them.
    in.GraphicPath = run.GraphicPath;
    in.txtBckGrnd = txtBckGrnd->text();
    in.BackgroundPath = run.BackgroundPath;
    in.txtGrWd = txtGrWd->text();
    in.txtGrHt = txtGrHt->text();
    in.chkLink = chkLink->isChecked();
    // Read even when chkLink is off: the page then leaves the footer out, but the backup text
    // still keeps its fields.
    const frmFooter& footer = run.form<frmFooter>();
    // The values are matched by position, so their order has to follow the members of LinkFooter.
    // All of them are strings, so two swapped values would still compile. cmdRestore_Click names
    // each field and can use another order.
    in.footer = {footer.txtURL->text(),   footer.txtFrame->text(), footer.txtBB->text(),
                 footer.txtBBWd->text(),  footer.txtBBHT->text(),  footer.txtII->text(),
                 footer.txtPhone->text(), footer.txtEMail->text()};

    // This row shapes the grid. With FirstDay 4, 31 days and 5 weeks, the first week has 3 empty
    // cells and days 1 to 4, and the last one ends with 7 * 5 - 3 - 31 = 1 empty cell.
    in.month = run.tables.MonthOf(run.tables.FindYearType(*year), month);
    // Code is written only when its option is on; with neither option on, the result is the full
    // document.
    in.mode = optCode->isChecked() ? OutputMode::Code : OutputMode::Html;

    frmData& output = run.form<frmData>();
    // Page and backup are built from the same in, so the backup describes exactly the page beside
    // it. Both texts are in place before the output window is shown.
    output.setPageText(MonthPage(in));
    output.setBackupText(BackupText(in));
    hide();
    output.cmdVar->setText(BackCaption::MonthCreation);
    output.Show();
}

}  // namespace kalivo
