#pragma once

#include <QColor>
#include <QString>

namespace kalivo::testing {

// A black PNG of 12000 × 9000 pixels in eight-bit RGB: about 1.4 MB on disk,
// but 432 MB once every pixel is decoded into 32 bits. Written once per run.
QString LargePicturePath();
inline constexpr int LargePictureWidth = 12000;
inline constexpr int LargePictureHeight = 9000;

// The kinds of picture file a user may pick, each written in its own way.
enum class PictureKind {
    RgbPng,      // eight-bit RGB
    GreyPng,     // eight-bit greyscale: the colour's grey
    PalettePng,  // eight-bit palette of one entry
    MonoPng,     // one bit per pixel, greyscale: black, or white for a light colour
    Rle8Bmp,     // eight-bit palette, run-length encoded
    Gif,         // LZW with a palette of two entries
};

// Writes a picture of one colour, streamed so that no more than a row is ever
// held: however many pixels it has, a file of one colour stays small (a few
// KB for a PNG or a GIF, about 100 bytes a row for the BMP). The header may
// claim more rows than are written (rowsWritten), as a hostile or cut-off
// file would; the rows then simply end. Returns false when it cannot write.
bool WriteOneColourPicture(const QString& path, PictureKind kind, int width, int height, QColor colour,
                           int rowsWritten = -1);
// The same with the rows above the middle (the first height / 2) in `top` and
// the others in `bottom`: a picture whose halves differ shows whether each
// half lands in its place.
bool WriteTwoColourPicture(const QString& path, PictureKind kind, int width, int height, QColor top,
                           QColor bottom, int rowsWritten = -1);

}  // namespace kalivo::testing
