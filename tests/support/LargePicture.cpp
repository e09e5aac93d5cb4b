/*
 * Builds PNG, run-length BMP and GIF files byte by byte from two solid colours.
 * WriteTwoColourPicture opens the file, settles how many rows to write and hands over to one
 * writer by kind; WriteOneColourPicture and LargePicturePath both lead there. The writers take
 * height and rows separately: height goes into the header and fixes the middle, while rows only
 * limits the pixel data that follows. They append to the open file in the order the format asks
 * for, so their writes cannot be reordered.
 */
#include "support/LargePicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace kalivo::testing {

namespace {

// PNG numbers have their high byte first whatever the host's order: 12000 as a quint32 becomes 00
// 00 2E E0.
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

// Takes ints so that colour components can be listed without narrowing; only the low eight bits of
// a value are kept.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int value : values) out.append(static_cast<char>(value));
    return out;
}

void writeChunk(QFile& file, const char* type, const QByteArray& data) {
    // The length counts the data alone, but the checksum covers the type as well, so the two are
    // joined before it is taken.
    file.write(bigEndian<quint32>(static_cast<quint32>(data.size())));
    const QByteArray body = QByteArray(type, 4) + data;
    file.write(body);
    file.write(bigEndian<quint32>(static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(body.constData()), static_cast<uInt>(body.size())))));
}

// The rows are streamed through the compressor one at a time, so the whole
// picture is never held. Rows above the middle are of `top`, the others of
// `bottom`.
bool writePng(QFile& file, PictureKind kind, int width, int height, QColor top, QColor bottom, int rows) {
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray header = bigEndian<quint32>(static_cast<quint32>(width)) +
                        bigEndian<quint32>(static_cast<quint32>(height)) + QByteArray(5, '\0');
    // One row of each colour, filter byte 0 first.
    const auto row = [&](QColor colour, int entry) {
        // The vector starts with the filter byte, so the resize calls below fill only the bytes
        // after it with the pixel value.
        std::vector<Bytef> bytes(1, 0);
        switch (kind) {
            case PictureKind::GreyPng:
                bytes.resize(static_cast<std::size_t>(width) + 1, static_cast<Bytef>(qGray(colour.rgb())));
                break;
            case PictureKind::MonoPng:
                // Eight pixels share a byte, rounded up: a width of 12 gives (12 + 7) / 8 = 2
                // bytes, plus the filter byte.
                bytes.resize(static_cast<std::size_t>(width + 7) / 8 + 1,
                             qGray(colour.rgb()) < 128 ? 0x00 : 0xFF);
                break;
            case PictureKind::PalettePng:
                bytes.resize(static_cast<std::size_t>(width) + 1, static_cast<Bytef>(entry));
                break;
            default:
                for (int x = 0; x < width; ++x)
                    bytes.insert(bytes.end(),
                                 {static_cast<Bytef>(colour.red()), static_cast<Bytef>(colour.green()),
                                  static_cast<Bytef>(colour.blue())});
                break;
        }
        bytes[0] = 0;
        return bytes;
    };
    // Byte 8 is the bit depth and byte 9 the colour type, straight after the two four-byte sides.
    switch (kind) {
        case PictureKind::GreyPng:
            header[8] = 8;
            header[9] = 0;
            break;
        case PictureKind::MonoPng:
            header[8] = 1;
            header[9] = 0;
            break;
        case PictureKind::PalettePng:
            header[8] = 8;
            header[9] = 3;
            break;
        default:
            header[8] = 8;
            header[9] = 2;
            break;
    }
    const std::vector<Bytef> topRow = row(top, 0), bottomRow = row(bottom, 1);
    writeChunk(file, "IHDR", header);
    // The palette has to stand between IHDR and IDAT. It has two entries even when the colours are
    // equal, because rows below the middle use index 1.
    if (kind == PictureKind::PalettePng)
        writeChunk(file, "PLTE",
                   bytes({top.red(), top.green(), top.blue(), bottom.red(), bottom.green(), bottom.blue()}));

    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return false;
    std::vector<Bytef> out(1 << 16);
    QByteArray data;
    // With no rows the loop still runs once, without input, so that Z_FINISH produces a complete,
    // empty zlib stream.
    for (int y = 0; y < rows || y == 0; ++y) {
        // A copy, since next_in points to non-const bytes. The middle comes from height, not rows:
        // 5000 rows of a height of 9000 are 4500 of the top colour and 500 of the bottom one.
        std::vector<Bytef> line = y < height / 2 ? topRow : bottomRow;
        stream.next_in = line.data();
        stream.avail_in = y < rows ? static_cast<uInt>(line.size()) : 0;
        const int flush = y + 1 >= rows ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer may mean that deflate holds more, so it is called until it leaves
        // room.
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

// Bottom-up rows of runs of at most 255 pixels: palette entry 0 (`top`) above
// the middle, entry 1 (`bottom`) below.
void writeRle8Bmp(QFile& file, int width, int height, QColor top, QColor bottom, int rows) {
    // A width of 600 becomes runs of 255, 255 and 90: six bytes, and two more to end the row.
    const auto row = [width](int entry) {
        QByteArray runs;
        for (int left = width; left > 0; left -= 255) runs += bytes({std::min(left, 255), entry});
        return runs + QByteArray(2, '\0');  // end of the row
    };
    const QByteArray topRow = row(0), bottomRow = row(1);
    const QByteArray palette =
        bytes({top.blue(), top.green(), top.red(), 0, bottom.blue(), bottom.green(), bottom.red(), 0});
    // Starts at 2 for the end-of-picture mark, which is part of the data.
    quint32 dataSize = 2;
    // Row r of the file is picture row height - 1 - r, so a file cut short lacks its top rows.
    // This choice must match the one in the writing loop below, or the size in the header is
    // wrong.
    for (int r = 0; r < rows; ++r)
        dataSize += static_cast<quint32>((height - 1 - r < height / 2 ? topRow : bottomRow).size());
    const quint32 dataAt = 14 + 40 + static_cast<quint32>(palette.size());
    file.write("BM", 2);
    file.write(littleEndian<quint32>(dataAt + dataSize) + littleEndian<quint32>(0) +
               littleEndian<quint32>(dataAt));
    file.write(littleEndian<quint32>(40) + littleEndian<qint32>(width) + littleEndian<qint32>(height) +
               littleEndian<quint16>(1) + littleEndian<quint16>(8) + littleEndian<quint32>(1) /* RLE8 */ +
               littleEndian<quint32>(dataSize) + littleEndian<qint32>(2835) + littleEndian<qint32>(2835) +
               littleEndian<quint32>(2) + littleEndian<quint32>(2));
    file.write(palette);
    // The first row in the file is the picture's last.
    for (int r = 0; r < rows; ++r) file.write(height - 1 - r < height / 2 ? topRow : bottomRow);
    file.write(bytes({0, 1}));  // end of the picture
}

// LZW as the GIF writers do it: codes grow from three bits to twelve, and
// the table starts afresh when it is full. Every pixel is palette entry 0 or
// 1, whose runs become ever longer codes.
class GifCodes {
public:
    explicit GifCodes(QFile& file) : file_(file) { put(Clear); }

    // prefix_ is the code of the pixels read but not yet written, -1 before the first. It carries
    // over between calls, so a code may span both colours. Six pixels of entry 0 come out as codes
    // 0, 6 and 7, for one, two and three pixels.
    void pixels(qint64 count, int entry) {
        std::vector<int>& longer = longer_[static_cast<std::size_t>(entry)];
        for (qint64 i = 0; i < count; ++i) {
            if (prefix_ < 0) {
                prefix_ = entry;
                continue;
            }
            if (longer[static_cast<std::size_t>(prefix_)] >= 0) {
                prefix_ = longer[static_cast<std::size_t>(prefix_)];
                continue;
            }
            put(prefix_);
            if (next_ >= 4095) {
                // Clear still goes out at the old code width; the reader returns to three bits
                // only after it. No code is added here, as the reader adds none for the first code
                // after a Clear.
                put(Clear);
                next_ = End + 1;
                bits_ = MinBits + 1;
                for (std::vector<int>& table : longer_) std::fill(table.begin(), table.end(), -1);
            } else {
                longer[static_cast<std::size_t>(prefix_)] = next_++;
            }
            // The pixel that did not fit the last code starts the next one.
            prefix_ = entry;
        }
    }

    void finish() {
        if (prefix_ >= 0) put(prefix_);
        put(End);
        // The last bits, fewer than eight, go out as a byte padded with zeros. An empty block then
        // ends the data.
        if (used_ > 0) block_.append(static_cast<char>(acc_ & 0xFF));
        flushBlock();
        file_.write(QByteArray(1, '\0'));
    }

    static constexpr int MinBits = 2;

private:
    static constexpr int Clear = 1 << MinBits, End = Clear + 1;

    void put(int code) {
        // Codes are packed from the low bit up. At most 7 bits wait here and a code has at most
        // 12, so 32 bits suffice.
        acc_ |= static_cast<quint32>(code) << used_;
        used_ += bits_;
        while (used_ >= 8) {
            block_.append(static_cast<char>(acc_ & 0xFF));
            acc_ >>= 8;
            used_ -= 8;
            if (block_.size() == 255) flushBlock();
        }
        // Tested before pixels() adds its new code, because the reader's table is one entry
        // behind. The third code after a Clear finds next_ at 8, and the codes after it take four
        // bits.
        if (next_ >= (1 << bits_) && bits_ < 12) ++bits_;
        if (code == Clear) {
            next_ = End + 1;
            bits_ = MinBits + 1;
        }
    }

    void flushBlock() {
        if (block_.isEmpty()) return;
        // A block's length is a single byte, hence the flush at 255.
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
    // The code of each code followed by entry 0, and by entry 1.
    std::array<std::vector<int>, 2> longer_{std::vector<int>(4096, -1), std::vector<int>(4096, -1)};
};

void writeGif(QFile& file, int width, int height, QColor top, QColor bottom, int rows) {
    // GIF sides have 16 bits, so width and height must not exceed 65535.
    const auto side = [](int value) { return littleEndian<quint16>(static_cast<quint16>(value)); };
    file.write("GIF89a", 6);
    // A global palette of two entries; the background is entry 0.
    file.write(side(width) + side(height) + bytes({0x80, 0, 0}));
    file.write(bytes({top.red(), top.green(), top.blue(), bottom.red(), bottom.green(), bottom.blue()}));
    file.write(QByteArray(1, 0x2C) + side(0) + side(0) + side(width) + side(height) + QByteArray(1, '\0'));
    file.write(QByteArray(1, static_cast<char>(GifCodes::MinBits)));
    GifCodes codes(file);
    const int topRows = std::min(rows, height / 2);
    // Multiplied as qint64, since the pixel count of a large picture can exceed an int.
    codes.pixels(static_cast<qint64>(width) * topRows, 0);
    codes.pixels(static_cast<qint64>(width) * (rows - topRows), 1);
    codes.finish();
    file.write(";", 1);
}

}  // namespace

bool WriteTwoColourPicture(const QString& path, PictureKind kind, int width, int height, QColor top,
                           QColor bottom, int rowsWritten) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A negative count means all rows, and a count above height is cut to it.
    const int rows = rowsWritten < 0 ? height : std::min(rowsWritten, height);
    switch (kind) {
        case PictureKind::Rle8Bmp:
            writeRle8Bmp(file, width, height, top, bottom, rows);
            break;
        case PictureKind::Gif:
            writeGif(file, width, height, top, bottom, rows);
            break;
        default:
            if (!writePng(file, kind, width, height, top, bottom, rows)) return false;
            break;
    }
    return file.error() == QFile::NoError;
}

bool WriteOneColourPicture(const QString& path, PictureKind kind, int width, int height, QColor colour,
                           int rowsWritten) {
    return WriteTwoColourPicture(path, kind, width, height, colour, colour, rowsWritten);
}

QString LargePicturePath() {
    // Must be declared before path, whose initialiser uses it. Being static, it keeps the file
    // until the program exits, then removes it.
    static QTemporaryDir folder;
    // Initialised once, so a failed write is remembered as an empty path and not tried again.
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
