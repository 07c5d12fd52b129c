#pragma once
// The scene singleton that watches the connection for the whole run: it pings `servers` in
// cycles through the installed prober (services::Pinger) and publishes whether the device
// counts as online.
//
// A cycle (a routine started before the checker's first frame; it ends with the checker):
//  1. With GameConfig.checkInternet off: Available = true, wait pingFrequency, next cycle.
//  2. Otherwise one new ping per server (all at once); wait, testing once per frame, until
//     any has answered or more than maxTimeout seconds have passed since the start.
//  3. answered = any ping answered; every ping is then let go of (those under way abandoned).
//  4. Available = answered, or, unanswered, whether the current level index is at most
//     GameConfig.checkInternetLevel (the early levels count as online without an answer).
//  5. Wait pingFrequency while online, nothing while offline (the next cycle starts in the
//     next frame), then the next cycle.
// Every wait and the timeout run on scaled engine time: with the time scale at 0 no wait ends
// and no timeout passes.
//
// Ownership: the checker owns its pings; they are released at the end of each cycle and when
// the checker is destroyed. A scene that names no servers gets the prober's settings hosts at
// the checker's creation.
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/services/Ping/IPing.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ConnectionChecker : public KestruneTools::ComponentHasInstance<ConnectionChecker> {
public:
    // Values of the template.
    std::vector<std::string> servers;  // the addresses pinged, each cycle all at once
    float pingFrequency = 5.0f;        // seconds between two cycles while online
    int maxTimeout = 3;                // seconds a cycle waits for an answer

    // Raised with the new value each time Available changes.
    engine::Event<bool> ConnectionAvaiable;

    // GameConfig.checkInternet (true without a config).
    static bool NeedToCheck();
    // GameConfig.checkInternetLevel (3 without a config).
    static int RequiredLevel();

    bool Available() const { return _available; }
    // Raises ConnectionAvaiable with the value when it differs from the stored one, then
    // stores it.
    void SetAvailable(bool value);
    // Some ping of the cycle under way has answered.
    bool AnyPingDone() const;
    // The number of ping slots holding a ping (0 between cycles).
    int pingsUnderWay() const;

    // Whether an unanswered cycle still counts as online: the levels controller's current
    // index is at most RequiredLevel. Without a game root or levels controller the level is
    // unknown and the cycle counts as online (logged once), so a missing root never locks the
    // player out.
    static bool UnansweredCountsAsOnline();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Pinging();
    void ReleasePings();

    bool _available = false;
    std::vector<std::unique_ptr<services::IPing>> _pings;

    BOOST_DESCRIBE_CLASS(ConnectionChecker, (engine::Component), (servers, pingFrequency, maxTimeout), (), ())
};
