#pragma once

#include "platform/Desktop.h"
#include "platform/Form.h"

#include <QStringView>

class QPushButton;

namespace kalivo {

class TextBox;

// The output window: shows the page a generator built, and saves, copies and
// prints it. The caption of its back button, written by the generator, is the
// only record of which generator made the page.
class frmData : public Form {
    Q_OBJECT

public:
    explicit frmData(Program& program);

    void cmdSave_Click();
    void cmdCopy_Click();
    void cmdPrint_Click();
    void cmdHelp_Click();
    void cmdVar_Click();
    void cmdExit_Click();

    // A generator's hand-over of its page: written into txtData and kept as
    // built. The editor's own text would not do for Save and Copy: it turns
    // U+2028, U+2029 and a lone CR into line breaks.
    void setPageText(const QString& text);
    // The page as the user has it: as built until the user edits it in
    // txtData, then the text the user made of it in the box.
    QString PageText() const;

    // The month page's hand-over of its backup text: written into txtBack and
    // kept as built, which is what Save writes.
    void setBackupText(const QString& text);

    TextBox* txtData;
    TextBox* txtBack;  // the month page's backup text, never shown
    QPushButton* cmdSave;
    QPushButton* cmdCopy;
    QPushButton* cmdPrint;
    QPushButton* cmdHelp;
    QPushButton* cmdVar;
    QPushButton* cmdExit;

    CommonDialog CommonDialog5{QStringLiteral("CommonDialog5")};
    CommonDialog CommonDialog6{QStringLiteral("CommonDialog6")};
    CommonDialog CommonDialog9{QStringLiteral("CommonDialog9")};

protected:
    void TitleBarClose() override;

private:
    bool saveTo(const QString& path, const QString& text);

    QString pageText_;
    QString backupText_;
};

// The hand-over of the generators that unload themselves (single day, year,
// fiscal year): the page, the generator unloaded, its back caption, the output
// window shown.
void HandOverUnloading(Form& generator, const QString& page, QLatin1StringView backCaption);

}  // namespace kalivo
