#pragma once
// The simulated publisher SDK's behaviour: the settings asset
// content/settings/SimulatedSdkSettings.json (every key optional; these defaults stand in for
// missing keys and for a missing file), overridden by the executable's --sdk-* flags and by
// tests through SimulatedPublisherSdk's control surface.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/RestoreResult.h"

namespace services {

// What the next rewarded video does: the reward is earned, the video ends without a reward
// (closed early or failed), or no video is available.
enum class RewardedOutcome { Earned, NotEarned, Unavailable };
BOOST_DESCRIBE_ENUM(RewardedOutcome, Earned, NotEarned, Unavailable)

// When completions arrive: inside the call, in the next frame, or only when a test (or the
// developer) calls CompleteNext.
enum class CompletionMode { Immediate, NextFrame, Manual };
BOOST_DESCRIBE_ENUM(CompletionMode, Immediate, NextFrame, Manual)

enum class PurchaseOutcome { Complete, Fail };
BOOST_DESCRIBE_ENUM(PurchaseOutcome, Complete, Fail)

struct SimulatedSdkPrice {
    std::string productId;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(SimulatedSdkPrice, (), (productId, text))

struct SimulatedSdkTranslation {
    std::string language;
    std::string key;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(SimulatedSdkTranslation, (), (language, key, text))

struct SimulatedSdkSettings {
    // Start-up: seconds of real time from attaching to the frame loop until the SDK is ready
    // (0: ready in the first frame).
    float initDelaySeconds = 0.0f;
    bool premium = false;  // the no-ads purchase is owned
    std::string cohort;    // the player's cohort; empty: no cohort
    std::vector<std::string> cohorts{"LevelMap_Fix", "30_NewBonus", "60_NewBonus", "EarlyEasyLevels",
                                     "AllBonusLevels"};

    // Ads.
    bool interstitialAvailable = true;
    bool pacing = true;  // pace interstitials by the display conditions once they are set
    RewardedOutcome rewardedOutcome = RewardedOutcome::Earned;
    std::vector<RewardedOutcome> rewardedQueue;  // used first, one per request
    CompletionMode completionMode = CompletionMode::NextFrame;
    float bannerHeight = 150.0f;
    // The desktop overlay: seconds before an ad can be closed.
    float adSeconds = 3.0f;

    // Purchases.
    PurchaseOutcome purchaseOutcome = PurchaseOutcome::Complete;
    RestoreResult restoreResult = RestoreResult::Success;
    // Buying this product sets the premium state (how the simulation sells no-ads).
    std::string noAdsProductId = "comkestrunelabbrodix_noads";
    std::vector<SimulatedSdkPrice> prices;

    // Localisation.
    std::string language = "en";
    std::vector<std::string> languages{"en"};
    std::vector<SimulatedSdkTranslation> translations;

    // Developer switches.
    bool logging = false;
    bool fpsOverlay = false;

    // The settings asset, or these defaults when it is missing; a broken asset is logged as
    // an error and the defaults stand in.
    static SimulatedSdkSettings Load();
};
BOOST_DESCRIBE_STRUCT(SimulatedSdkSettings, (),
                      (initDelaySeconds, premium, cohort, cohorts, interstitialAvailable, pacing, rewardedOutcome,
                       rewardedQueue, completionMode, bannerHeight, adSeconds, purchaseOutcome, restoreResult,
                       noAdsProductId, prices, language, languages, translations, logging, fpsOverlay))

}  // namespace services
