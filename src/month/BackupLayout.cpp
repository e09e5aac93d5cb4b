/*
 * Defines which line of a backup file holds which field, as one table that reading and writing can
 * share. MakeLayout adds the entries in file order, each with an accessor that picks its field out
 * of a BackupFields record. BackupLayout builds the table once, and BackupField uses it to turn a
 * line number into a reference to the field.
 */
#include "month/BackupLayout.h"

#include <cstddef>

namespace kalivo {

namespace {

using Field = QString& (*)(BackupFields&, int);

// The order of the add calls is the file format: the nth call describes line n, so moving or
// inserting one shifts every later line. The calls must add up to BackupLineCount, because next is
// not checked against the array's size.
std::array<BackupLine, BackupLineCount> MakeLayout() {
    std::array<BackupLine, BackupLineCount> layout;
    std::size_t next = 0;
    const auto add = [&](BackupValue value, Field field, int index, const QString& box,
                         const char* what = "") {
        layout[next++] = {value, field, index, box, QString::fromUtf8(what)};
    };
    // For plain text fields, whose accessors ignore the index; 0 is passed to fill the slot.
    const auto text = [&](Field field, const char* box) {
        add(BackupValue::Text, field, 0, QString::fromLatin1(box));
    };
    text([](BackupFields& f, int) -> QString& { return f.cboMonth; }, "cboMonth");
    text([](BackupFields& f, int) -> QString& { return f.txtYear; }, "txtYear");
    text([](BackupFields& f, int) -> QString& { return f.txtTitle; }, "txtTitle");
    text([](BackupFields& f, int) -> QString& { return f.txtBckGrnd; }, "txtBckGrnd");
    text([](BackupFields& f, int) -> QString& { return f.txtGraphic; }, "txtGraphic");
    // The colours of the numbers (slot 0) and of the weekday row (slot 32),
    // background first, as the colour window's labels show them.
    add(
        BackupValue::LabelColor, [](BackupFields& f, int) -> QString& { return f.numericBack; }, 0,
        QStringLiteral("Label2"));
    add(
        BackupValue::LabelColor, [](BackupFields& f, int) -> QString& { return f.numericFont; }, 0,
        QStringLiteral("Label2"));
    add(
        BackupValue::LabelColor, [](BackupFields& f, int) -> QString& { return f.headingBack; }, 0,
        QStringLiteral("Label1"));
    add(
        BackupValue::LabelColor, [](BackupFields& f, int) -> QString& { return f.headingFont; }, 0,
        QStringLiteral("Label1"));
    for (int d = 0; d < 31; ++d)
        add(
            BackupValue::DayText,
            [](BackupFields& f, int i) -> QString& { return f.dayTexts[static_cast<std::size_t>(i)]; }, d,
            QStringLiteral("Text%1").arg(d + 1));
    for (int slot = 0; slot < ColorSlotCount; ++slot)
        add(
            BackupValue::SlotColor,
            [](BackupFields& f, int i) -> QString& { return f.fontColors[static_cast<std::size_t>(i)]; },
            slot, QStringLiteral("txtClr(%1)").arg(slot));
    for (int slot = 0; slot < ColorSlotCount; ++slot)
        add(
            BackupValue::SlotColor,
            [](BackupFields& f, int i) -> QString& { return f.backColors[static_cast<std::size_t>(i)]; },
            slot, QStringLiteral("txtBG(%1)").arg(slot));
    text([](BackupFields& f, int) -> QString& { return f.txtPre; }, "txtPre");
    text([](BackupFields& f, int) -> QString& { return f.txtPost; }, "txtPost");
    add(
        BackupValue::Size, [](BackupFields& f, int) -> QString& { return f.txtGrWd; }, 0,
        QStringLiteral("txtGrWd"), "the graphic's width");
    add(
        BackupValue::Size, [](BackupFields& f, int) -> QString& { return f.txtGrHt; }, 0,
        QStringLiteral("txtGrHt"), "the graphic's height");
    text([](BackupFields& f, int) -> QString& { return f.footer.txtURL; }, "txtURL");
    text([](BackupFields& f, int) -> QString& { return f.footer.txtBB; }, "txtBB");
    // The back-button image's size is stored height first, the graphic's width first.
    add(
        BackupValue::Size, [](BackupFields& f, int) -> QString& { return f.footer.txtBBHT; }, 0,
        QStringLiteral("txtBBHT"), "the back-button image's height");
    add(
        BackupValue::Size, [](BackupFields& f, int) -> QString& { return f.footer.txtBBWd; }, 0,
        QStringLiteral("txtBBWd"), "the back-button image's width");
    text([](BackupFields& f, int) -> QString& { return f.footer.txtII; }, "txtII");
    text([](BackupFields& f, int) -> QString& { return f.footer.txtPhone; }, "txtPhone");
    text([](BackupFields& f, int) -> QString& { return f.footer.txtEMail; }, "txtEMail");
    text([](BackupFields& f, int) -> QString& { return f.footer.txtFrame; }, "txtFrame");
    return layout;
}

}  // namespace

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid.
const std::array<BackupLine, BackupLineCount>& BackupLayout() {
    static const std::array<BackupLine, BackupLineCount> layout = MakeLayout();
    return layout;
}

// n counts from 1 and must lie within 1 to 118, as it is not checked here. For n = 21 the entry at
// index 20 has index 11, and the result refers to fields.dayTexts[11], so assigning to it changes
// the record.
QString& BackupField(BackupFields& fields, int n) {
    const BackupLine& line = BackupLayout()[static_cast<std::size_t>(n - 1)];
    return line.field(fields, line.index);
}

const QString& BackupField(const BackupFields& fields, int n) {
    // The accessors take a non-const record but only return a reference into it. The cast
    // therefore changes nothing, and the caller gets the field back as const.
    return BackupField(const_cast<BackupFields&>(fields), n);
}

}  // namespace kalivo
