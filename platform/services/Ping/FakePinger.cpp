/*
 * Hands out scripted probes that work out their state from the engine's clock at each poll, with
 * no timer or network. Ping notes the address, picks a reply and copies it into the probe, so
 * later changes to the script do not reach it.
 */
#include "platform/services/Ping/FakePinger.h"

#include "platform/engine/Time/Time.h"

namespace services {

namespace {

class FakePing : public IPing {
public:
    FakePing(FakePinger::Reply reply, std::shared_ptr<int> live)
        : reply_(reply), due_(engine::Time::unscaledTimeAsDouble() + reply.afterSeconds), live_(std::move(live)) {
        ++*live_;
    }
    ~FakePing() override { --*live_; }

    bool done() override { return reply_.answers && due(); }
    bool ended() override { return due(); }

private:
    bool due() const { return engine::Time::unscaledTimeAsDouble() >= due_; }

    FakePinger::Reply reply_;
    double due_;
    // Shared with the pinger, so a probe that outlives it can still count itself out.
    std::shared_ptr<int> live_;
};

}  // namespace

std::unique_ptr<IPing> FakePinger::Ping(const std::string& address) {
    pinged_.push_back(address);
    Reply reply = default_;
    // A used-up queue stays in the map, hence the check for empty.
    if (auto q = queued_.find(address); q != queued_.end() && !q->second.empty()) {
        reply = q->second.front();
        q->second.pop_front();
    } else if (auto s = standing_.find(address); s != standing_.end()) {
        reply = s->second;
    }
    return std::make_unique<FakePing>(reply, live_);
}

}  // namespace services
