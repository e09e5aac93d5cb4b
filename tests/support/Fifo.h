#pragma once

#include <QString>

#include <atomic>
#include <thread>

namespace kalivo::testing {

// A FIFO made at the path for as long as the object lives. A reader that opens
// it for reading would wait for a writer for good; so that a test of such a
// reader fails instead of hanging, the other end is opened and closed again
// whenever someone waits on it, and the reader sees an empty file.
class Fifo {
public:
    explicit Fifo(const QString& path);
    ~Fifo();
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    bool made() const { return made_; }
    // How often a reader was found waiting on the FIFO.
    int readersReleased() const { return released_; }

private:
    QString path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> released_{0};
    std::thread watcher_;
};

}  // namespace kalivo::testing
