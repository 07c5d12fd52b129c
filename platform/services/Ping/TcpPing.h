#pragma once
// One non-blocking TCP connect: the probe of TcpPinger. The connect starts in the constructor;
// each done()/ended() polls the socket without waiting. The probe counts as answered when the
// connection is made; a refused or failed connect, or no answer within the timeout (real
// time, from the start), ends it unanswered. The socket is closed as soon as the probe ends,
// or when it is destroyed still under way.
#include "platform/services/Ping/IPing.h"

#include <chrono>
#include <string>

struct sockaddr;

namespace services {

class TcpPing : public IPing {
public:
    using Clock = std::chrono::steady_clock;

    // `address` is `length` bytes of a socket address (IPv4 or IPv6); `label` names it in logs.
    TcpPing(const sockaddr* address, unsigned length, Clock::duration timeout, std::string label);
    // A probe that has ended unanswered from the start.
    TcpPing() = default;
    ~TcpPing() override;
    TcpPing(const TcpPing&) = delete;
    TcpPing& operator=(const TcpPing&) = delete;

    bool done() override;
    bool ended() override;

private:
    enum class State { Pending, Answered, Failed };
    void Poll();
    void Finish(State state);

    int fd_ = -1;
    State state_ = State::Failed;
    Clock::time_point deadline_{};
    std::string label_;
};

}  // namespace services
