/*
 * Decides from the clock, the last ads and a game count whether an interstitial may show. Allows
 * changes nothing, so pacing works only if shown ads are reported afterwards.
 */
#include "platform/services/InterstitialPacing.h"

namespace services {

void InterstitialPacing::SetConditions(Conditions conditions) {
    conditions_ = conditions;
    configured_ = true;
}

bool InterstitialPacing::Allows(double now) const {
    if (!configured_) return true;
    const Conditions& c = conditions_;
    if (shown_ == 0 && c.firstDelay > 0 && now - startTime_ < c.firstDelay) return false;
    if (rewardedSeen_ && c.afterRewarded > 0 && now - lastRewarded_ < c.afterRewarded) return false;
    // With between 60 and maxGames 3, an ad 20 seconds after the last passes once three games have
    // finished.
    if (shown_ > 0 && c.between > 0 && now - lastInterstitial_ < c.between) {
        return c.maxGames > 0 && gamesSinceInterstitial_ >= c.maxGames;
    }
    return true;
}

void InterstitialPacing::OnInterstitialShown(double now) {
    lastInterstitial_ = now;
    ++shown_;
    gamesSinceInterstitial_ = 0;
}

void InterstitialPacing::OnRewardedShown(double now) {
    lastRewarded_ = now;
    rewardedSeen_ = true;
}

}  // namespace services
