#pragma once
// A connection prober for tests: every address answers as the script says, after a delay in
// seconds of the engine's unscaled time (the test clock's under a fixed frame step), counted
// from the probe's creation. Answers queued for an address are used one per probe, then the
// address's standing answer, then the prober's default (no answer, ever).
//   services::FakePinger fake;  fake.Answer("a", {true, 0.5f});  services::Pinger::Scope s(fake);
#include "platform/services/Ping/IPinger.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

class FakePinger : public IPinger {
public:
    struct Reply {
        bool answers = true;       // false: the probe ends unanswered once the delay has passed
        float afterSeconds = 0.0f;  // 0: done at the first poll
    };

    // The standing reply of `address`, and of addresses with none of their own.
    void Answer(const std::string& address, Reply reply) { standing_[address] = reply; }
    void SetDefault(Reply reply) { default_ = reply; }
    // A reply used by the next probe of `address` only (in queue order).
    void Queue(const std::string& address, Reply reply) { queued_[address].push_back(reply); }
    void SetHosts(std::vector<std::string> hosts) { hosts_ = std::move(hosts); }

    std::unique_ptr<IPing> Ping(const std::string& address) override;
    std::vector<std::string> hosts() const override { return hosts_; }

    // Every address probed, in order.
    const std::vector<std::string>& pinged() const { return pinged_; }
    // Probes made and not yet destroyed.
    int liveCount() const { return *live_; }

private:
    std::map<std::string, Reply> standing_;
    std::map<std::string, std::deque<Reply>> queued_;
    Reply default_{false, 1e9f};
    std::vector<std::string> hosts_;
    std::vector<std::string> pinged_;
    std::shared_ptr<int> live_ = std::make_shared<int>(0);
};

}  // namespace services
