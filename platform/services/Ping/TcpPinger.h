#pragma once
// The desktop's connection prober: each probe is a non-blocking TCP connect (TcpPing) to a
// numeric address, given up after the settings' timeout. Names that would need a DNS lookup
// are refused (logged), because a lookup blocks the frame.
#include "platform/services/Ping/IPinger.h"
#include "platform/services/Ping/PingerSettings.h"

#include <optional>
#include <string>

namespace services {

class TcpPinger : public IPinger {
public:
    explicit TcpPinger(PingerSettings settings = PingerSettings::Load());

    std::unique_ptr<IPing> Ping(const std::string& address) override;
    std::vector<std::string> hosts() const override { return settings_.hosts; }

    struct Endpoint {
        std::string host;  // numeric, without brackets
        int port = 0;
    };
    // "1.2.3.4", "1.2.3.4:80", "::1", "[::1]:80" (spaces around are ignored); `defaultPort` when
    // none is given. Empty for an empty host, a bad port or an unbalanced bracket.
    static std::optional<Endpoint> ParseAddress(const std::string& address, int defaultPort);

private:
    PingerSettings settings_;
};

}  // namespace services
