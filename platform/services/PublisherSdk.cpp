/*
 * Holds the pointer to the SDK in use and supplies a simulated one, built on first need, while
 * none is installed.
 */
#include "platform/services/PublisherSdk.h"

#include "platform/base/Log.h"
#include "platform/services/SimulatedPublisherSdk.h"

namespace services {

namespace {
IPublisherSdk* installed_ = nullptr;

IPublisherSdk& Fallback() {
    // Never destroyed: it may be reached from static destructors at exit.
    static SimulatedPublisherSdk* const sdk = [] {
        SimulatedSdkSettings settings;
        settings.completionMode = CompletionMode::Immediate;
        auto* s = new SimulatedPublisherSdk(settings);
        // Done before the object is handed out, so even the first caller finds it initialised.
        s->FinishInit();
        return s;
    }();
    return *sdk;
}
}  // namespace

IPublisherSdk& PublisherSdk::Get() {
    if (installed_) return *installed_;
    static bool reported = false;
    if (!reported) {
        reported = true;
        engine::Log::DevError("no publisher SDK installed: a simulated SDK that answers at once stands in");
    }
    return Fallback();
}

void PublisherSdk::Set(IPublisherSdk* sdk) { installed_ = sdk; }

bool PublisherSdk::installed() { return installed_ != nullptr; }

// Scopes can nest, but must end in reverse order: each restores the pointer it replaced.
PublisherSdk::Scope::Scope(IPublisherSdk& sdk) : previous_(installed_) { installed_ = &sdk; }

PublisherSdk::Scope::~Scope() { installed_ = previous_; }

}  // namespace services
