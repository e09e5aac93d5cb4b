/*
 * Makes one very large, very small-on-disk PNG by hand, chunk by chunk, so that neither an image
 * library nor the full pixel data is needed. The compressed rows are gathered in memory and go out
 * as a single IDAT chunk between header and end marker. The path is worked out on the first
 * request and remembered; an empty path means the picture could not be written.
 */
#include "support/LargePicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>
#include <vector>

namespace kalivo::testing {

namespace {

// The length counts the data alone, while the checksum covers type and data together: IEND has
// length 0 but a checksum over its four letters.
void writeChunk(QFile& file, const char* type, const QByteArray& data) {
    uchar length[4];
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), length);
    file.write(reinterpret_cast<const char*>(length), 4);
    const QByteArray body = QByteArray(type, 4) + data;
    file.write(body);
    uchar crc[4];
    qToBigEndian<quint32>(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(body.constData()),
                                                     static_cast<uInt>(body.size()))),
                          crc);
    file.write(reinterpret_cast<const char*>(crc), 4);
}

// The rows are streamed through the compressor one at a time, so the whole
// picture is never held.
bool writeBlackPng(const QString& path, int width, int height) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(width), reinterpret_cast<uchar*>(header.data()));
    qToBigEndian<quint32>(static_cast<quint32>(height), reinterpret_cast<uchar*>(header.data()) + 4);
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    writeChunk(file, "IHDR", header);

    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return false;
    std::vector<Bytef> row(static_cast<std::size_t>(width) * 3 + 1, 0);  // filter byte 0, black pixels
    std::vector<Bytef> out(1 << 16);
    QByteArray data;
    for (int y = 0; y < height; ++y) {
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row ends the stream; finishing earlier would cut the picture short.
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer may mean that more output is waiting, so deflate runs again
        // until it leaves room.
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
    return file.error() == QFile::NoError;
}

}  // namespace

QString LargePicturePath() {
    // Must outlive the path, since the folder and the picture in it are removed when this object
    // is destroyed at exit.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("large.png"));
        return writeBlackPng(file, LargePictureWidth, LargePictureHeight) ? file : QString();
    }();
    return path;
}

}  // namespace kalivo::testing
