/*
 * Runs vibration through two replaceable functions, one telling whether it is available and one
 * doing it, together with the player's stored switch. Until a provider is set, vibration counts as
 * unavailable.
 */
#include "toolkit/Services/Vibration.h"

#include "platform/base/Log.h"
#include "toolkit/core/PrefsKeys.h"
#include "toolkit/core/PrefsUtils.h"

#include <exception>
#include <utility>

namespace KestruneTools {

namespace {
// Built on first use, so a handler can be set even while other files' statics are being
// initialized.
Vibration::Handler& handler() {
    static Vibration::Handler h;
    return h;
}
Vibration::AvailableProvider& provider() {
    static Vibration::AvailableProvider p;
    return p;
}
int requests = 0;
}  // namespace

// The switch reads as off until a value has been stored.
bool Vibration::on() { return available() && PrefsUtils::GetBool(PrefsKeys::VibroOn, false); }

void Vibration::SetOn(bool value) { PrefsUtils::SetBool(PrefsKeys::VibroOn, value); }

bool Vibration::available() { return provider() ? provider()() : false; }

void Vibration::SetAvailableProvider(AvailableProvider p) { provider() = std::move(p); }

void Vibration::Vibrate() {
    // Counted before the checks, so requestCount() includes calls that end without vibrating.
    ++requests;
    if (!handler() || !on()) return;
    try {
        handler()();
    } catch (const std::exception& e) {
        engine::Log::Error("vibration failed: {0}", e.what());
    } catch (...) {
        engine::Log::Error("vibration failed");
    }
}

void Vibration::SetHandler(Handler h) { handler() = std::move(h); }

int Vibration::requestCount() { return requests; }

void Vibration::ResetRequestCount() { requests = 0; }

}  // namespace KestruneTools
