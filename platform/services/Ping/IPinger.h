#pragma once
// Makes connection probes: the game asks whether a server answers without ever waiting for
// it. The desktop answers with TcpPinger (a non-blocking TCP connect with a timeout), tests
// with FakePinger (scripted answers and delays). Pinger::Get() is the installed one.
#include "platform/services/Ping/IPing.h"

#include <memory>
#include <string>
#include <vector>

namespace services {

class IPinger {
public:
    virtual ~IPinger() = default;
    // A new probe of `address` ("1.2.3.4", "1.2.3.4:443", "[::1]:80"), started at once. Never
    // null: an address that cannot be probed gives a probe that has ended unanswered (logged).
    virtual std::unique_ptr<IPing> Ping(const std::string& address) = 0;
    // The addresses to probe when the caller has none of its own (the settings asset's hosts).
    virtual std::vector<std::string> hosts() const = 0;
};

}  // namespace services
