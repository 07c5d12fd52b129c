#pragma once
// The toolkit's own analytics module, switched off in this game (analytics go to the publisher
// SDK): its event operations do nothing; a game that had its own analytics would derive from it
// and override them. It publishes itself as the scene's instance.
#include "toolkit/Ads/AdType.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::Analytics {

class AnalyticsEventManager : public ComponentHasInstance<AnalyticsEventManager> {
public:
    bool isWatchedSent = false;

    // Whether the device reports some way to reach the internet.
    static bool internet();
    // "available" or "not_available".
    static std::string internetStr();

    // Nothing.
    virtual void LevelStart(const std::string& level) { (void)level; }
    virtual void LevelFailed(const std::string& level) { (void)level; }
    virtual void LevelFinish(const std::string& level) { (void)level; }
    virtual void OnAdPressed(Ads::AdType type, const std::string& placement, bool available) {
        (void)type, (void)placement, (void)available;
    }
    virtual void OnAdShowingFinished(Ads::AdType type, const std::string& placement, const std::string& state) {
        (void)type, (void)placement, (void)state;
    }

    BOOST_DESCRIBE_CLASS(AnalyticsEventManager, (), (isWatchedSent), (), ())
};

}  // namespace KestruneTools::Analytics
