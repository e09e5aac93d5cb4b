#include "month_editors/PictureBox.h"

#include "platform/Program.h"

#include <QImageReader>

namespace kalivo {

namespace {
constexpr int TwipsPerPixel = 15;
}

PictureBox::PictureBox(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    setPixmap(picture_);
    resize(picture_.size());
}

void PictureBox::clearPicture() {
    picture_ = QPixmap();
    clear();
}

int PictureBox::WidthTwips() const {
    return width() * TwipsPerPixel;
}

int PictureBox::HeightTwips() const {
    return height() * TwipsPerPixel;
}

QPixmap LoadPictureOrSay(Program& program, const QString& path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (!image.isNull()) return QPixmap::fromImage(image);
    program.MsgBox(
        QStringLiteral("The file %1 could not be loaded as a picture: %2").arg(path, reader.errorString()),
        MsgButtons::OK, MsgIcon::Exclamation);
    return {};
}

}  // namespace kalivo
