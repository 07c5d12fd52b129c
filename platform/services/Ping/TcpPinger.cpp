/*
 * Turns an address text into a running probe. Ping splits the text into host and port, has
 * getaddrinfo convert them to a socket address and starts a TcpPing on it. When either step fails
 * it returns a default TcpPing, so the caller gets an object to query and not null.
 */
#include "platform/services/Ping/TcpPinger.h"

#include "platform/base/Log.h"
#include "platform/services/Ping/TcpPing.h"

#include <chrono>
#include <charconv>
#include <netdb.h>
#include <sys/socket.h>

namespace services {

namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// A port of 1 to 65535 written in digits only.
std::optional<int> ParsePort(const std::string& text) {
    int port = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, port);
    // from_chars stops at the first character that does not fit: "80x" leaves ptr short of the
    // end. It does accept a minus sign, so "-1" is refused by the range check.
    if (text.empty() || ec != std::errc() || ptr != end || port < 1 || port > 65535) return std::nullopt;
    return port;
}

}  // namespace

// Settings passed in by a caller need not have gone through Load, and Ping relies on a usable port
// and timeout.
TcpPinger::TcpPinger(PingerSettings settings) : settings_(std::move(settings)) { settings_.Validate(); }

std::optional<TcpPinger::Endpoint> TcpPinger::ParseAddress(const std::string& address, int defaultPort) {
    const std::string a = Trim(address);
    Endpoint e;
    e.port = defaultPort;
    // Brackets are tested before colons, since the colons inside belong to the host: "[::1]:80"
    // gives host "::1" and rest ":80".
    if (!a.empty() && a.front() == '[') {
        const auto close = a.find(']');
        if (close == std::string::npos) return std::nullopt;
        e.host = a.substr(1, close - 1);
        const std::string rest = a.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            const auto port = ParsePort(rest.substr(1));
            if (!port) return std::nullopt;
            e.port = *port;
        }
    } else if (a.find(':') != a.rfind(':')) {
        e.host = a;  // a bare IPv6 address: no port
    } else if (const auto colon = a.find(':'); colon != std::string::npos) {
        e.host = a.substr(0, colon);
        const auto port = ParsePort(a.substr(colon + 1));
        if (!port) return std::nullopt;
        e.port = *port;
    } else {
        e.host = a;
    }
    if (e.host.empty() || e.host.find_first_of("[] ") != std::string::npos) return std::nullopt;
    return e;
}

std::unique_ptr<IPing> TcpPinger::Ping(const std::string& address) {
    const auto endpoint = ParseAddress(address, settings_.defaultPort);
    if (!endpoint) {
        engine::Log::Error("ping: \"{0}\" is not an address (host, host:port or [v6]:port)", address);
        return std::make_unique<TcpPing>();
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(endpoint->port);
    if (::getaddrinfo(endpoint->host.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
        engine::Log::Error("ping: \"{0}\" is not a numeric address (names are not looked up)", address);
        if (found) ::freeaddrinfo(found);
        return std::make_unique<TcpPing>();
    }
    const auto timeout = std::chrono::duration_cast<TcpPing::Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(settings_.timeoutSeconds)));
    // TcpPing reads the address only inside its constructor, so the list can be freed right after.
    auto ping = std::make_unique<TcpPing>(found->ai_addr, static_cast<unsigned>(found->ai_addrlen), timeout, address);
    ::freeaddrinfo(found);
    return ping;
}

}  // namespace services
