/*
 * Loads picture files, reduced where they are too large, and shows them in a label sized to the
 * decoded pixels. LoadPictureOrSay produces a Picture that carries the file's own size beside
 * those pixels, and setPicture stores and displays it.
 */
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

void PictureBox::setPicture(const Picture& picture) {
    picture_ = picture;
    setPixmap(picture_.shown);
    resize(picture_.shown.size());
    // Emitted last, so that a directly connected slot already finds the new picture and box size.
    Q_EMIT pictureChanged();
}

void PictureBox::clearPicture() {
    picture_ = Picture();
    clear();
    Q_EMIT pictureChanged();
}

int PictureBox::WidthTwips() const {
    return width() * TwipsPerPixel;
}

int PictureBox::HeightTwips() const {
    return height() * TwipsPerPixel;
}

Picture LoadPictureOrSay(Program& program, const QString& path, QSize shownAtMost) {
    QImageReader reader(path);
    // The header gives the size without decoding a pixel; only what can be
    // shown is decoded (the readers of PNG and JPEG reduce while they decode).
    const QSize size = reader.size();
    // Keeps the limit at 1 × 1 or more, even when the caller passes an empty size.
    const QSize most = shownAtMost.expandedTo(QSize(1, 1));
    // With a limit of 800 × 800, a 4000 × 3000 file is decoded at 800 × 600; the inner expandedTo
    // stops a very thin picture's short side from becoming 0.
    if (size.isValid() && (size.width() > most.width() || size.height() > most.height()))
        reader.setScaledSize(size.scaled(most, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    // When the header gave no size, nothing was scaled, so the decoded image's size is the
    // picture's own.
    if (!image.isNull()) return {size.isValid() ? size : image.size(), QPixmap::fromImage(image)};
    program.MsgBox(
        QStringLiteral("The file %1 could not be loaded as a picture: %2").arg(path, reader.errorString()),
        MsgButtons::OK, MsgIcon::Exclamation);
    return {};
}

}  // namespace kalivo
