/*
 * Runs an endless routine that boils several pings down to one stored flag and an event on its
 * changes. Start sizes the ping slots and launches Pinging; each pass fills the slots, sleeps
 * until an answer or the timeout, empties them and hands the verdict to SetAvailable. The config
 * is read again on each pass, so a changed setting acts without a restart.
 */
#include "game/App/Boot/ConnectionChecker.h"

#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "platform/engine/Time/Time.h"
#include "platform/services/Ping/Pinger.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/LocationsController.h"

#include <cmath>
#include <exception>

namespace {

// Seconds a wait may take: a negative or non-number setting waits nothing.
float WaitableSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

// Without a config the value comes from a fresh GameConfigFields, so the fallback follows the
// default declared there.
bool ConnectionChecker::NeedToCheck() {
    const Brodix::GameConfig* config = Brodix::GameConfig::instance();
    return config ? config->checkInternet : Brodix::GameConfigFields{}.checkInternet;
}

int ConnectionChecker::RequiredLevel() {
    const Brodix::GameConfig* config = Brodix::GameConfig::instance();
    return config ? config->checkInternetLevel : Brodix::GameConfigFields{}.checkInternetLevel;
}

void ConnectionChecker::SetAvailable(bool value) {
    if (value != _available) {
        // Stored before the event goes out, so a handler that asks Available() already gets the
        // new value. The flag starts false, so a first cycle that ends offline raises nothing.
        _available = value;
        ConnectionAvaiable.Invoke(value);
        return;
    }
    _available = value;
}

bool ConnectionChecker::AnyPingDone() const {
    for (const auto& p : _pings)
        if (p && p->done()) return true;
    return false;
}

int ConnectionChecker::pingsUnderWay() const {
    int n = 0;
    for (const auto& p : _pings) n += p ? 1 : 0;
    return n;
}

bool ConnectionChecker::UnansweredCountsAsOnline() {
    using KestruneTools::ECSGame::Controller;
    using KestruneTools::ECSGame::Locations::LocationsController;
    // Shared by both messages below: whichever case comes first is logged, and the repeated cycles
    // after it stay quiet.
    static bool reported = false;
    if (Controller::Get<LocationsController>()) {
        try {
            // With a required level of 3, index 3 still counts as online and index 4 does not.
            return LocationsController::currLocationInd() <= RequiredLevel();
        } catch (const std::exception& e) {
            if (!reported) engine::Log::Error("connection check: no current level ({0}); counted as online", e.what());
            reported = true;
            return true;
        }
    }
    if (!reported) engine::Log::Error("connection check: no levels controller; an unanswered cycle counts as online");
    reported = true;
    return true;
}

void ConnectionChecker::Awake() {
    ComponentHasInstance::Awake();
    if (servers.empty()) servers = services::Pinger::Get().hosts();
}

void ConnectionChecker::Start() {
    _pings.clear();
    _pings.resize(servers.size());
    StartRoutine(Pinging());
}

void ConnectionChecker::OnDestroy() { ReleasePings(); }

void ConnectionChecker::ReleasePings() {
    // Empties the slots but keeps their number; AnyPingDone and pingsUnderWay therefore have to
    // allow for null entries.
    for (auto& p : _pings) p.reset();
}

engine::Routine ConnectionChecker::Pinging() {
    for (;;) {
        if (!NeedToCheck()) {
            SetAvailable(true);
            co_await engine::WaitSeconds(WaitableSeconds(pingFrequency));
            continue;
        }
        const double start = engine::Time::timeAsDouble();
        services::IPinger& pinger = services::Pinger::Get();
        // The slots follow `servers`, which a script may have changed since the last cycle.
        _pings.resize(servers.size());
        for (std::size_t i = 0; i < servers.size(); ++i) _pings[i] = pinger.Ping(servers[i]);
        // Copied for this cycle, so changing maxTimeout during the wait affects only the next one.
        const double timeout = maxTimeout;
        co_await engine::WaitUntil(
            [this, start, timeout] { return AnyPingDone() || engine::Time::timeAsDouble() - start > timeout; });
        // Must be read before ReleasePings, since with empty slots AnyPingDone is false. An answer
        // found in the same test as the timeout still counts.
        const bool answered = AnyPingDone();
        ReleasePings();
        SetAvailable(answered || UnansweredCountsAsOnline());
        co_await engine::WaitSeconds(_available ? WaitableSeconds(pingFrequency) : 0.0f);
    }
}
