#include "month_editors/PictureBox.h"

#include "platform/Program.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace kalivo {

namespace {

constexpr int TwipsPerPixel = 15;
// The 32-bit rows of a picture held at one time while it is reduced.
constexpr qint64 BandBytes = 8 << 20;

// The size a picture is shown at: its own, or reduced to fit into most with
// its proportions kept, whichever side is the one too large.
QSize shownSize(QSize own, QSize most) {
    if (own.width() <= most.width() && own.height() <= most.height()) return own;
    return own.scaled(most, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Qt's readers of RGB PNG and of JPEG reduce a picture row by row while they
// decode it. The others decode every pixel, and Qt would then reduce the
// picture only after turning all of it into 32 bits, four times the memory of
// an eight-bit picture; those are decoded at their own size and reduced here.
bool reducesWhileDecoding(const QImageReader& reader) {
    const QByteArray format = reader.format();
    if (format == "jpeg" || format == "jpg") return true;
    const QImage::Format decoded = reader.imageFormat();
    return format == "png" && (decoded == QImage::Format_RGB32 || decoded == QImage::Format_ARGB32);
}

int decodedDepth(const QImageReader& reader) {
    return QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
}

// Qt's readers refuse to decode more than a limit (128 MB unless set). The one
// read of a picture within MaxDecodedPictureBytes is allowed what decoding it
// at its own size takes; the limit is Qt's for the whole program, so it is set
// back at once.
class AllocationLimitFor {
public:
    explicit AllocationLimitFor(qint64 bytes) : before_(QImageReader::allocationLimit()) {
        const qint64 megabytes = (bytes + (1 << 20) - 1) >> 20;
        if (before_ != 0 && megabytes > before_) QImageReader::setAllocationLimit(int(megabytes));
    }
    ~AllocationLimitFor() { QImageReader::setAllocationLimit(before_); }
    AllocationLimitFor(const AllocationLimitFor&) = delete;
    AllocationLimitFor& operator=(const AllocationLimitFor&) = delete;

private:
    int before_;
};

// Reduces a picture decoded at its own size a band of rows at a time, so that
// beside the decoded picture only one band is ever held in 32 bits. Where a
// row of the result would span more source rows than a band holds, the bands
// first make an intermediate picture of as many rows as there are bands.
QImage reducedInBands(const QImage& full, QSize target) {
    const QImage::Format format =
        full.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const int sourceRows = full.height();
    const int bandRows = int(std::clamp<qint64>(BandBytes / (qint64(full.width()) * 4), 1, sourceRows));
    const int rows = std::max(target.height(), (sourceRows + bandRows - 1) / bandRows);
    QImage reduced(target.width(), rows, format);
    if (reduced.isNull()) return {};
    const int rowsPerBand = std::max(1, int(qint64(bandRows) * rows / sourceRows));
    for (int top = 0; top < rows; top += rowsPerBand) {
        const int bottom = std::min(rows, top + rowsPerBand);
        const int from = int(qint64(top) * sourceRows / rows);
        const int to = int(qint64(bottom) * sourceRows / rows);
        const QImage band =
            full.copy(0, from, full.width(), to - from)
                .convertToFormat(format)
                .scaled(target.width(), bottom - top, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (band.isNull()) return {};
        for (int y = top; y < bottom; ++y)
            std::memcpy(reduced.scanLine(y), band.constScanLine(y - top),
                        std::size_t(reduced.bytesPerLine()));
    }
    if (rows == target.height()) return reduced;
    return reduced.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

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

qint64 DecodedPictureBytes(QSize size, int bitsPerPixel) {
    const qint64 depth = std::max(bitsPerPixel, 32);
    if (size.width() <= 0 || size.height() <= 0) return 0;
    // One row first, then the rows: the product of both sides and the depth
    // would overflow for sides near 2^31 and could then pass the limit.
    const qint64 row = (qint64(size.width()) * depth + 31) / 32 * 4;
    if (row > MaxDecodedPictureBytes || size.height() > MaxDecodedPictureBytes / row)
        return MaxDecodedPictureBytes + 1;
    return row * size.height();
}

int PictureBox::WidthTwips() const {
    return width() * TwipsPerPixel;
}

int PictureBox::HeightTwips() const {
    return height() * TwipsPerPixel;
}

Picture LoadPictureOrSay(Program& program, const QString& path, QSize shownAtMost) {
    const auto refuse = [&](const QString& reason) {
        program.MsgBox(QStringLiteral("The file %1 could not be loaded as a picture: %2")
                           .arg(path, WithFullStop(reason)),
                       MsgButtons::OK, MsgIcon::Exclamation);
        return Picture();
    };
    // Opened once, by the rule of every file the program reads, and read from
    // that descriptor: a FIFO opened by name for reading would wait for good.
    qint64 fileSize = 0;
    QString problem;
    const int fd = OpenRegularFile(path, &fileSize, &problem);
    if (fd < 0) return refuse(problem);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(file.errorString());
    }
    if (fileSize == 0) return refuse(QStringLiteral("it is empty."));
    // The format is told by the file's contents.
    QImageReader reader(&file);
    // The header gives the size without decoding a pixel.
    const QSize size = reader.size();
    const qint64 bytes = size.isValid() ? DecodedPictureBytes(size, decodedDepth(reader)) : 0;
    if (bytes > MaxDecodedPictureBytes)
        return refuse(QStringLiteral("it is %1 x %2 pixels, more than Kalivo can load.")
                          .arg(size.width())
                          .arg(size.height()));
    const QSize most = shownAtMost.expandedTo(QSize(1, 1));
    if (size.isValid() && shownSize(size, most) != size && reducesWhileDecoding(reader))
        reader.setScaledSize(shownSize(size, most));
    QImage image;
    {
        const AllocationLimitFor limit(bytes);
        image = reader.read();
    }
    if (image.isNull()) return refuse(reader.errorString());
    const QSize shown = shownSize(image.size(), most);
    if (image.size() != shown) image = reducedInBands(image, shown);
    if (image.isNull()) return refuse(QStringLiteral("there is not enough memory to reduce it."));
    return {size.isValid() ? size : image.size(), QPixmap::fromImage(image)};
}
}  // namespace kalivo
