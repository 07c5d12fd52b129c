// The connection probes: address parsing, the real TCP probe against loopback only (a
// listening port answers, a closed port and a full queue do not, names are refused), the fake's
// scripted answers and delays, and the stand-in when nothing is installed.
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time/Time.h"
#include "platform/services/Ping/FakePinger.h"
#include "platform/services/Ping/Pinger.h"
#include "platform/services/Ping/TcpPinger.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using services::TcpPinger;

TEST(TcpPingerAddress, ParsesHostsPortsAndRefusesMalformedOnes) {
    struct Row {
        const char* text;
        // An empty optional marks text that must be refused.
        std::optional<std::pair<std::string, int>> expected;
    };
    const std::vector<Row> rows = {
        {"1.2.3.4", {{"1.2.3.4", 443}}},
        {"1.2.3.4:80", {{"1.2.3.4", 80}}},
        {"  10.0.0.1:22 ", {{"10.0.0.1", 22}}},
        {"::1", {{"::1", 443}}},
        {"[::1]", {{"::1", 443}}},
        {"[::1]:8080", {{"::1", 8080}}},
        {"1.2.3.4:65535", {{"1.2.3.4", 65535}}},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {":80", std::nullopt},
        {"1.2.3.4:", std::nullopt},
        {"1.2.3.4:0", std::nullopt},
        {"1.2.3.4:65536", std::nullopt},
        {"1.2.3.4:-1", std::nullopt},
        {"1.2.3.4:8x", std::nullopt},
        {"1.2.3.4:99999999999999999999", std::nullopt},
        {"[::1", std::nullopt},
        {"[::1]x", std::nullopt},
        {"[::1]:", std::nullopt},
        {"[]:80", std::nullopt},
        {"a b:80", std::nullopt},
    };
    for (const Row& r : rows) {
        const auto got = TcpPinger::ParseAddress(r.text, 443);
        // Fatal on a mismatch, because the lines below dereference the expected value whenever a
        // result came back.
        ASSERT_EQ(got.has_value(), r.expected.has_value()) << '"' << r.text << '"';
        if (got) {
            EXPECT_EQ(got->host, r.expected->first) << r.text;
            EXPECT_EQ(got->port, r.expected->second) << r.text;
        }
    }
}

// Validate repairs the settings in place and returns false when it had to. The two rounds cover
// both ends of the port range, 0 and 70000, and a timeout that is negative or not a number. NaN
// needs its own case because every ordered comparison with it is false, so a plain "less than or
// equal to zero" test would let it through.
TEST(PingerSettings, OutOfRangeValuesFallBackToDefaults) {
    services::PingerSettings s;
    s.defaultPort = 0;
    s.timeoutSeconds = -1.0f;
    EXPECT_FALSE(s.Validate());
    EXPECT_EQ(s.defaultPort, 443);
    EXPECT_EQ(s.timeoutSeconds, 3.0f);
    s.timeoutSeconds = std::numeric_limits<float>::quiet_NaN();
    s.defaultPort = 70000;
    EXPECT_FALSE(s.Validate());
    EXPECT_EQ(s.defaultPort, 443);
    EXPECT_EQ(s.timeoutSeconds, 3.0f);
    // The shipped asset names servers and keeps its values.
    const services::PingerSettings shipped = services::PingerSettings::Load();
    EXPECT_FALSE(shipped.hosts.empty());
    // Each shipped host must be a numeric address the parser accepts, since a name would end its
    // probe unanswered.
    for (const auto& h : shipped.hosts) EXPECT_TRUE(TcpPinger::ParseAddress(h, 443)) << h;
}

// A TCP socket on 127.0.0.1 with an ephemeral port; listening when asked.
class LoopbackSocket {
public:
    explicit LoopbackSocket(bool listening, int backlog = 8) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so parallel runs do not collide; getsockname
        // then reads back the number chosen.
        a.sin_port = 0;
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // A socket that is bound but not listening holds its port number while connections to it
        // are refused.
        if (listening) {
            EXPECT_EQ(::listen(fd_, backlog), 0);
        }
    }
    ~LoopbackSocket() { Close(); }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        // Clearing the descriptor makes a second Close harmless; the number may by then belong to
        // another socket.
        fd_ = -1;
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Polls as a frame loop would (every few milliseconds) until the probe has ended or `limit`
// has passed.
void PollUntilEnded(services::IPing& ping, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    // Returning does not tell whether the probe ended or the limit ran out, so callers check
    // ended() themselves. The steady clock keeps the limit unaffected by changes to the system
    // time.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!ping.ended() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

class TcpPingerLoopback : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    static services::PingerSettings Quick() {
        services::PingerSettings s;
        // Well below PollUntilEnded's 3 s limit, so a probe that gets no answer times out before
        // the polling gives up.
        s.timeoutSeconds = 0.3f;
        return s;
    }
    TcpPinger pinger{Quick()};
};

TEST_F(TcpPingerLoopback, AListeningPortAnswers) {
    LoopbackSocket server(true);
    auto ping = pinger.Ping(server.address());
    PollUntilEnded(*ping);
    EXPECT_TRUE(ping->ended());
    EXPECT_TRUE(ping->done());
    EXPECT_TRUE(ping->done()) << "an answer stays";
}

TEST_F(TcpPingerLoopback, AClosedPortEndsUnanswered) {
    std::string address;
    {
        // The inner scope closes the socket before the probe starts, leaving a port number that
        // was just free and has no listener.
        LoopbackSocket gone(false);
        address = gone.address();
    }
    auto ping = pinger.Ping(address);
    PollUntilEnded(*ping);
    EXPECT_TRUE(ping->ended());
    EXPECT_FALSE(ping->done());
}

TEST_F(TcpPingerLoopback, NamesAndMalformedAddressesEndAtOnceUnanswered) {
    // The first is well formed but a name, the second is no address, and the third has a port out
    // of range. There is no polling here: the probe must already be over when Ping returns, and it
    // is still an object, not null.
    for (const char* address : {"localhost:80", "not an address", "127.0.0.1:0"}) {
        auto ping = pinger.Ping(address);
        ASSERT_NE(ping, nullptr);
        EXPECT_TRUE(ping->ended()) << address;
        EXPECT_FALSE(ping->done()) << address;
    }
}

TEST_F(TcpPingerLoopback, AProbeIsOverWithinItsTimeoutWhateverTheFarSideDoes) {
    // A listening socket whose accept queue is kept full: later connects may get no answer
    // at all (the handshake is dropped) or be answered late; either way the probe ends by its
    // timeout and is never left pending.
    LoopbackSocket server(true, 0);
    std::vector<std::unique_ptr<services::IPing>> filling;
    // The vector keeps these probes alive until the test ends, so they go on competing for the
    // queue while the last one runs.
    for (int i = 0; i < 4; ++i) filling.push_back(pinger.Ping(server.address()));
    auto ping = pinger.Ping(server.address());
    const auto start = std::chrono::steady_clock::now();
    PollUntilEnded(*ping);
    EXPECT_TRUE(ping->ended());
    // Five times the 0.3 s timeout, which leaves room for a slow machine yet stays under the
    // polling limit. done() is not checked, as either result is valid.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

TEST_F(TcpPingerLoopback, AnIpv6LoopbackAddressIsProbed) {
    const int fd = ::socket(AF_INET6, SOCK_STREAM, 0);
    if (fd < 0) GTEST_SKIP() << "no IPv6 here";
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    // listen runs only if bind succeeded. The descriptor is closed before the skip because
    // GTEST_SKIP returns from the test.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    auto ping = pinger.Ping("[::1]:" + std::to_string(ntohs(a.sin6_port)));
    PollUntilEnded(*ping);
    EXPECT_TRUE(ping->done());
    ::close(fd);
}

class FakePingerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The frame delta is global to the process, so TearDown puts it back to 0 for later tests.
        // A quarter second is exact in binary, so two steps add up to exactly 0.5 s.
        engine::Time::SetFixedFrameDelta(0.25f);
        eng = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    std::unique_ptr<engine::Engine> eng;
    services::FakePinger fake;
};

TEST_F(FakePingerTest, QueuedThenStandingThenDefaultRepliesWithTheirDelays) {
    // A queued reply serves one ping and goes before the standing one, which serves the pings
    // after it. Each reply pairs whether it answers with its delay in seconds.
    fake.Queue("a", {false, 0.0f});
    fake.Answer("a", {true, 0.5f});
    auto first = fake.Ping("a");   // queued: no answer
    auto second = fake.Ping("a");  // standing: answers after half a second
    auto other = fake.Ping("b");   // default: never
    EXPECT_TRUE(first->ended());
    EXPECT_FALSE(first->done());
    EXPECT_FALSE(second->done());
    EXPECT_FALSE(second->ended());
    eng->Step();  // 0.25 s
    EXPECT_FALSE(second->done());
    eng->Step();  // 0.5 s
    EXPECT_TRUE(second->done());
    EXPECT_FALSE(other->ended());
    EXPECT_EQ(fake.pinged(), (std::vector<std::string>{"a", "a", "b"}));
    // Counts the ping objects still held, ended or not: the first has ended but is included until
    // its pointer is reset.
    EXPECT_EQ(fake.liveCount(), 3);
    first.reset();
    second.reset();
    EXPECT_EQ(fake.liveCount(), 1);
}

TEST_F(FakePingerTest, WithoutAnInstallationNothingAnswers) {
    // The checks below only mean something if no earlier test left a pinger installed.
    ASSERT_FALSE(services::Pinger::installed());
    auto ping = services::Pinger::Get().Ping("127.0.0.1:1");
    EXPECT_TRUE(ping->ended());
    EXPECT_FALSE(ping->done());
    EXPECT_TRUE(services::Pinger::Get().hosts().empty());
    {
        // The fake is installed for the lifetime of this object, and leaving the block removes it
        // again.
        services::Pinger::Scope scope(fake);
        EXPECT_EQ(&services::Pinger::Get(), &fake);
    }
    EXPECT_FALSE(services::Pinger::installed());
}

}  // namespace
