#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace kalivo::testing {

// A FIFO made at the path for as long as the object lives, with no writer. A
// reader that opens it for reading without O_NONBLOCK waits for a writer for
// good, and one that opens it without waiting reads an empty file.
class Fifo {
public:
    explicit Fifo(const QString& path);
    ~Fifo();
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    bool made() const { return made_; }

    // Runs the step on this thread and tells whether it waited in an open of
    // the FIFO: should the step still run after the limit, which a reader that
    // does not wait never comes near, a watchdog thread opens the writing end,
    // which lets a reader waiting in its open go on with an empty file. So a
    // reader that waits fails its test instead of hanging it, and one that
    // does not wait passes, however busy the machine.
    bool waitedIn(const std::function<void()>& step,
                  std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

private:
    QString path_;
    bool made_ = false;
};

// A listening Unix-domain socket bound at the path for as long as the object
// lives: a name that no open() can open (it fails with ENXIO).
class SocketFile {
public:
    explicit SocketFile(const QString& path);
    ~SocketFile();
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

    bool made() const { return fd_ >= 0; }

private:
    QString path_;
    int fd_ = -1;
};

}  // namespace kalivo::testing
