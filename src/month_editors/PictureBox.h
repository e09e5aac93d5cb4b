#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kalivo {

class Program;

// A picture as loaded from a file: its own size in pixels, read from the
// file's header, and the pixels decoded at most at the size it can be shown.
// A picture larger than that is decoded reduced, so a large photo loads
// without its every pixel being held.
struct Picture {
    QSize size;
    QPixmap shown;

    bool isNull() const { return shown.isNull(); }
};

// A picture box that takes the size of the picture it shows (picGraph, picBB,
// picPV). Emptying it keeps its size, as the box keeps its last extent.
class PictureBox : public QLabel {
    Q_OBJECT

public:
    PictureBox(const QString& name, QWidget* parent);

    void setPicture(const Picture& picture);
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull(); }
    // The picture's own sides in pixels; 0 × 0 while the box is empty.
    QSize pictureSize() const { return picture_.size; }

    // The box's outer size in twips, as the viewer's openers add it up.
    int WidthTwips() const;
    int HeightTwips() const;

Q_SIGNALS:
    void pictureChanged();

private:
    Picture picture_;
};

// The most memory that decoding a picture at its own size may take, counted
// at no less than 32 bits a pixel: 268 million pixels, where a scan of A4 at
// 1200 dpi has 139 million, or half as many in 16-bit colour. It bounds what a
// file whose header claims enormous sides can make the program allocate.
inline constexpr qint64 MaxDecodedPictureBytes = qint64(1) << 30;

// The memory that decoding a picture of that size at its own size takes, as
// Qt's readers count it against their limit: every pixel at no less than 32
// bits. A size whose memory passes MaxDecodedPictureBytes gives a number
// beyond it (the product itself could overflow).
qint64 DecodedPictureBytes(QSize size, int bitsPerPixel);

// Loads a picture file chosen by the user, reduced to at most shownAtMost
// (its proportions kept). The file is read by the rule of every file the
// program reads (a regular file only, never waited on). A file that is not a
// loadable picture, an empty one, or one larger than MaxDecodedPictureBytes allows, gets a message with the
// exclamation icon naming the file and the reason, and gives a null picture.
Picture LoadPictureOrSay(Program& program, const QString& path, QSize shownAtMost);

}  // namespace kalivo
