/*
 * Keeps one process-wide pointer to the current prober and hands it out, or a shared silent prober
 * when the pointer is null; nothing here locks or takes ownership.
 */
#include "platform/services/Ping/Pinger.h"

#include "platform/base/Log.h"

namespace services {

namespace {

// A probe that has ended without an answer.
class SilentPing : public IPing {
public:
    bool done() override { return false; }
    bool ended() override { return true; }
};

class SilentPinger : public IPinger {
public:
    std::unique_ptr<IPing> Ping(const std::string&) override { return std::make_unique<SilentPing>(); }
    std::vector<std::string> hosts() const override { return {}; }
};

IPinger* installed_ = nullptr;

}  // namespace

IPinger& Pinger::Get() {
    if (installed_) return *installed_;
    static bool reported = false;
    if (!reported) {
        reported = true;
        engine::Log::Error("no connection prober installed: no server will answer");
    }
    static SilentPinger silent;
    return silent;
}

void Pinger::Set(IPinger* pinger) { installed_ = pinger; }

bool Pinger::installed() { return installed_ != nullptr; }

// Scopes must end in the reverse order of their creation, because each one puts back the pointer
// it saw when it began.
Pinger::Scope::Scope(IPinger& pinger) : previous_(installed_) { installed_ = &pinger; }

Pinger::Scope::~Scope() { installed_ = previous_; }

}  // namespace services
