/*
 * Puts special files at a path, a FIFO or a listening socket, and removes them again on
 * destruction, but only when this object made them. The FIFO can also time a step: a watchdog
 * thread shares a mutex, a condition variable and two flags with the calling thread and frees a
 * reader stuck in its open.
 */
#include "support/Fifo.h"

#include <QFile>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kalivo::testing {

Fifo::Fifo(const QString& path) : path_(path) {
    // mkfifo fails when the name is taken, so made_ stays false and the destructor leaves the
    // existing file alone.
    made_ = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

Fifo::~Fifo() {
    if (made_) QFile::remove(path_);
}

bool Fifo::waitedIn(const std::function<void()>& step, std::chrono::milliseconds limit) const {
    const QByteArray name = QFile::encodeName(path_);
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool released = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (ended.wait_for(lock, limit, [&] { return done; })) return;
        // Opening the writing end without waiting succeeds only while a reader
        // has the FIFO open, here one that waits in its open.
        while (!done) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                released = true;
            }
            // The wait gives up the mutex, which lets the calling thread set done between two
            // tries.
            ended.wait_for(lock, std::chrono::milliseconds(10), [&] { return done; });
        }
    });
    step();
    {
        // Set under the mutex, so the change cannot fall between the watchdog's check of done and
        // its sleep, where the wake-up would be missed.
        const std::lock_guard lock(mutex);
        done = true;
    }
    ended.notify_all();
    watchdog.join();
    // Read without the lock, as the join has ended the only thread that writes it.
    return released;
}

SocketFile::SocketFile(const QString& path) : path_(path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name must leave room for the closing zero, which the zeroed address supplies: with 108
    // bytes in sun_path, as on Linux, 107 is the longest that fits.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 1) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

SocketFile::~SocketFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    QFile::remove(path_);
}

}  // namespace kalivo::testing
