/*
 * Runs one TCP connect and learns its outcome by polling. The constructor leaves it Pending while
 * the connect is under way; each query goes through Poll, which settles the state by way of
 * Finish. A settled state is final, so later queries make no system call.
 */
#include "platform/services/Ping/TcpPing.h"

#include "platform/base/Log.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace services {

TcpPing::TcpPing(const sockaddr* address, unsigned length, Clock::duration timeout, std::string label)
    : deadline_(Clock::now() + timeout), label_(std::move(label)) {
    fd_ = ::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        engine::Log::Info("ping {0}: no socket ({1})", label_, std::strerror(errno));
        return;
    }
    state_ = State::Pending;
    // An interrupted connect goes on in the background like one in progress, so both stay Pending.
    if (::connect(fd_, address, static_cast<socklen_t>(length)) == 0) {
        Finish(State::Answered);
    } else if (errno != EINPROGRESS && errno != EINTR) {
        Finish(State::Failed);
    }
}

TcpPing::~TcpPing() {
    if (fd_ >= 0) ::close(fd_);
}

bool TcpPing::done() {
    Poll();
    return state_ == State::Answered;
}

bool TcpPing::ended() {
    Poll();
    return state_ != State::Pending;
}

void TcpPing::Poll() {
    if (state_ != State::Pending) return;
    pollfd p{fd_, POLLOUT, 0};
    const int ready = ::poll(&p, 1, 0);
    if (ready > 0) {
        // Writable only means that the connect is over; SO_ERROR tells whether it succeeded.
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
        Finish(error == 0 ? State::Answered : State::Failed);
        return;
    }
    if (ready < 0 && errno != EINTR) {
        Finish(State::Failed);
        return;
    }
    // Checked last, so a connect that was made still counts when the poll comes late.
    if (Clock::now() >= deadline_) Finish(State::Failed);
}

void TcpPing::Finish(State state) {
    state_ = state;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace services
