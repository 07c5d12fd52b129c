#pragma once
// The simulated SDK's interstitial pacing, from the four display conditions the game sets
// (seconds before the first interstitial, seconds between two, games between two, seconds
// after a rewarded video). Until the conditions are set nothing is paced. Once they are:
//  - no interstitial before `firstDelay` seconds since the SDK became ready;
//  - none within `afterRewarded` seconds of the last rewarded video;
//  - after one has shown, the next waits `between` seconds, or less once `maxGames` games
//    have finished since it (the games count lifts only the gap between two).
// A value of 0 or below lifts its rule. Times are seconds of the caller's clock.
namespace services {

class InterstitialPacing {
public:
    struct Conditions {
        int firstDelay = 0;
        int between = 0;
        int maxGames = 0;
        int afterRewarded = 0;
    };

    void SetConditions(Conditions conditions);
    bool configured() const { return configured_; }
    const Conditions& conditions() const { return conditions_; }

    void Start(double now) { startTime_ = now; }
    bool Allows(double now) const;

    void OnInterstitialShown(double now);
    void OnRewardedShown(double now);
    void OnGameFinished() { ++gamesSinceInterstitial_; }

    int gamesSinceInterstitial() const { return gamesSinceInterstitial_; }
    int interstitialsShown() const { return shown_; }

private:
    Conditions conditions_;
    bool configured_ = false;
    double startTime_ = 0;
    double lastInterstitial_ = 0;
    double lastRewarded_ = 0;
    bool rewardedSeen_ = false;
    int shown_ = 0;
    int gamesSinceInterstitial_ = 0;
};

}  // namespace services
