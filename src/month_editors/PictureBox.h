#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace kalivo {

class Program;

// A picture box that takes the size of the picture it holds (picGraph, picBB,
// picPV). Emptying it keeps its size, as the box keeps its last extent.
class PictureBox : public QLabel {
    Q_OBJECT

public:
    PictureBox(const QString& name, QWidget* parent);

    void setPicture(const QPixmap& picture);
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull(); }
    // The picture's sides in pixels; 0 × 0 while the box is empty.
    QSize pictureSize() const { return picture_.size(); }

    // The box's outer size in twips, as the viewer's openers add it up.
    int WidthTwips() const;
    int HeightTwips() const;

private:
    QPixmap picture_;
};

// Loads a picture file chosen by the user. A file that is not a loadable
// picture gets a message with the exclamation icon naming the file and the
// reason, and gives a null pixmap.
QPixmap LoadPictureOrSay(Program& program, const QString& path);

}  // namespace kalivo
