#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace kalivo::fuzz {

// The fuzz targets read and write much smaller files than the program allows.
inline constexpr qint64 Limit = 1024 * 1024;

// A file of this run's own folder.
inline QString FilePath(const QString& name) {
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

inline QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fuzz input as a file on disk, to be read as the import reads it.
inline QString InputFile(const std::uint8_t* data, std::size_t size, const QString& name) {
    const QString path = FilePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

}  // namespace kalivo::fuzz
