#include "support/LargePicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace kalivo::testing {

namespace {

template <class T>
QByteArray bigEndian(T value) {
    QByteArray bytes(sizeof(T), '\0');
    qToBigEndian<T>(value, bytes.data());
    return bytes;
}

template <class T>
QByteArray littleEndian(T value) {
    QByteArray bytes(sizeof(T), '\0');
    qToLittleEndian<T>(value, bytes.data());
    return bytes;
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int value : values) out.append(static_cast<char>(value));
    return out;
}

void writeChunk(QFile& file, const char* type, const QByteArray& data) {
    file.write(bigEndian<quint32>(static_cast<quint32>(data.size())));
    const QByteArray body = QByteArray(type, 4) + data;
    file.write(body);
    file.write(bigEndian<quint32>(static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(body.constData()), static_cast<uInt>(body.size())))));
}

// The rows are streamed through the compressor one at a time, so the whole
// picture is never held.
bool writePng(QFile& file, PictureKind kind, int width, int height, QColor colour, int rows) {
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray header = bigEndian<quint32>(static_cast<quint32>(width)) +
                        bigEndian<quint32>(static_cast<quint32>(height)) + QByteArray(5, '\0');
    std::vector<Bytef> row(1, 0);  // filter byte 0
    switch (kind) {
        case PictureKind::GreyPng:
            header[8] = 8;
            header[9] = 0;
            row.resize(static_cast<std::size_t>(width) + 1, static_cast<Bytef>(qGray(colour.rgb())));
            break;
        case PictureKind::MonoPng:
            header[8] = 1;
            header[9] = 0;
            row.resize(static_cast<std::size_t>(width + 7) / 8 + 1, qGray(colour.rgb()) < 128 ? 0x00 : 0xFF);
            break;
        case PictureKind::PalettePng:
            header[8] = 8;
            header[9] = 3;
            row.resize(static_cast<std::size_t>(width) + 1, 0);
            break;
        default:
            header[8] = 8;
            header[9] = 2;
            for (int x = 0; x < width; ++x)
                row.insert(row.end(), {static_cast<Bytef>(colour.red()), static_cast<Bytef>(colour.green()),
                                       static_cast<Bytef>(colour.blue())});
            break;
    }
    row[0] = 0;
    writeChunk(file, "IHDR", header);
    if (kind == PictureKind::PalettePng)
        writeChunk(file, "PLTE", bytes({colour.red(), colour.green(), colour.blue()}));

    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return false;
    std::vector<Bytef> out(1 << 16);
    QByteArray data;
    for (int y = 0; y < rows || y == 0; ++y) {
        stream.next_in = row.data();
        stream.avail_in = y < rows ? static_cast<uInt>(row.size()) : 0;
        const int flush = y + 1 >= rows ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            data.append(reinterpret_cast<const char*>(out.data()),
                        static_cast<qsizetype>(out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    writeChunk(file, "IDAT", data);
    writeChunk(file, "IEND", QByteArray());
    return true;
}

// Bottom-up rows of runs of at most 255 pixels of palette entry 0.
void writeRle8Bmp(QFile& file, int width, int height, QColor colour, int rows) {
    QByteArray row;
    for (int left = width; left > 0; left -= 255) row += bytes({std::min(left, 255), 0});
    row += QByteArray(2, '\0');  // end of the row
    const QByteArray palette = bytes({colour.blue(), colour.green(), colour.red(), 0});
    const quint32 dataSize = static_cast<quint32>(row.size()) * static_cast<quint32>(rows) + 2;
    const quint32 dataAt = 14 + 40 + static_cast<quint32>(palette.size());
    file.write("BM", 2);
    file.write(littleEndian<quint32>(dataAt + dataSize) + littleEndian<quint32>(0) +
               littleEndian<quint32>(dataAt));
    file.write(littleEndian<quint32>(40) + littleEndian<qint32>(width) + littleEndian<qint32>(height) +
               littleEndian<quint16>(1) + littleEndian<quint16>(8) + littleEndian<quint32>(1) /* RLE8 */ +
               littleEndian<quint32>(dataSize) + littleEndian<qint32>(2835) + littleEndian<qint32>(2835) +
               littleEndian<quint32>(1) + littleEndian<quint32>(1));
    file.write(palette);
    for (int y = 0; y < rows; ++y) file.write(row);
    file.write(bytes({0, 1}));  // end of the picture
}

// LZW as the GIF writers do it: codes grow from three bits to twelve, and
// the table starts afresh when it is full. Every pixel is palette entry 0,
// whose runs become ever longer codes.
class GifCodes {
public:
    explicit GifCodes(QFile& file) : file_(file) { put(Clear); }

    void pixels(qint64 count) {
        for (qint64 i = 0; i < count; ++i) {
            if (prefix_ < 0) {
                prefix_ = 0;
                continue;
            }
            if (longer_[static_cast<std::size_t>(prefix_)] >= 0) {
                prefix_ = longer_[static_cast<std::size_t>(prefix_)];
                continue;
            }
            put(prefix_);
            if (next_ >= 4095) {
                put(Clear);
                next_ = End + 1;
                bits_ = MinBits + 1;
                std::fill(longer_.begin(), longer_.end(), -1);
            } else {
                longer_[static_cast<std::size_t>(prefix_)] = next_++;
            }
            prefix_ = 0;
        }
    }

    void finish() {
        if (prefix_ >= 0) put(prefix_);
        put(End);
        if (used_ > 0) block_.append(static_cast<char>(acc_ & 0xFF));
        flushBlock();
        file_.write(QByteArray(1, '\0'));
    }

    static constexpr int MinBits = 2;

private:
    static constexpr int Clear = 1 << MinBits, End = Clear + 1;

    void put(int code) {
        acc_ |= static_cast<quint32>(code) << used_;
        used_ += bits_;
        while (used_ >= 8) {
            block_.append(static_cast<char>(acc_ & 0xFF));
            acc_ >>= 8;
            used_ -= 8;
            if (block_.size() == 255) flushBlock();
        }
        if (next_ >= (1 << bits_) && bits_ < 12) ++bits_;
        if (code == Clear) {
            next_ = End + 1;
            bits_ = MinBits + 1;
        }
    }

    void flushBlock() {
        if (block_.isEmpty()) return;
        file_.write(QByteArray(1, static_cast<char>(block_.size())) + block_);
        block_.clear();
    }

    QFile& file_;
    QByteArray block_;
    quint32 acc_ = 0;
    int used_ = 0;
    int bits_ = MinBits + 1;
    int next_ = End + 1;
    int prefix_ = -1;
    std::vector<int> longer_ = std::vector<int>(4096, -1);
};

void writeGif(QFile& file, int width, int height, QColor colour, int rows) {
    const auto side = [](int value) { return littleEndian<quint16>(static_cast<quint16>(value)); };
    file.write("GIF89a", 6);
    // A global palette of two entries; the background is entry 0.
    file.write(side(width) + side(height) + bytes({0x80, 0, 0}));
    file.write(bytes({colour.red(), colour.green(), colour.blue(), 0, 0, 0}));
    file.write(QByteArray(1, 0x2C) + side(0) + side(0) + side(width) + side(height) + QByteArray(1, '\0'));
    file.write(QByteArray(1, static_cast<char>(GifCodes::MinBits)));
    GifCodes codes(file);
    codes.pixels(static_cast<qint64>(width) * rows);
    codes.finish();
    file.write(";", 1);
}

}  // namespace

bool WriteOneColourPicture(const QString& path, PictureKind kind, int width, int height, QColor colour,
                           int rowsWritten) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const int rows = rowsWritten < 0 ? height : std::min(rowsWritten, height);
    switch (kind) {
        case PictureKind::Rle8Bmp:
            writeRle8Bmp(file, width, height, colour, rows);
            break;
        case PictureKind::Gif:
            writeGif(file, width, height, colour, rows);
            break;
        default:
            if (!writePng(file, kind, width, height, colour, rows)) return false;
            break;
    }
    return file.error() == QFile::NoError;
}

QString LargePicturePath() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("large.png"));
        return WriteOneColourPicture(file, PictureKind::RgbPng, LargePictureWidth, LargePictureHeight,
                                     Qt::black)
                   ? file
                   : QString();
    }();
    return path;
}

}  // namespace kalivo::testing
