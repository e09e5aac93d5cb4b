#include "support/Fifo.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalivo::testing {

Fifo::Fifo(const QString& path) : path_(path) {
    const QByteArray name = QFile::encodeName(path);
    made_ = ::mkfifo(name.constData(), 0600) == 0;
    if (!made_) return;
    watcher_ = std::thread([this, name] {
        while (!stop_) {
            // Opening the writing end without waiting succeeds only while a
            // reader has the FIFO open.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                ++released_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

Fifo::~Fifo() {
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
    if (made_) QFile::remove(path_);
}

}  // namespace kalivo::testing
