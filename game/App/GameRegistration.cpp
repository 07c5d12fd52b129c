#include "game/App/GameRegistration.h"

#include "game/App/Boot/RegisterBootTypes.h"
#include "game/App/BrodixGeneralConfig.h"
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/BrodixRoot.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/BrodixHalcyraManager.h"
#include "game/App/Closet/ClosetAds.h"
#include "game/App/Closet/RegisterClosetTypes.h"
#include "game/App/Effects/RegisterEffectsTypes.h"
#include "game/App/Flow/FlowLinks.h"
#include "game/App/Flow/BrodixWindows.h"
#include "game/App/Flow/FlowWindowRegistry.h"
#include "game/App/Flow/RegisterFlowTypes.h"
#include "game/App/GameRecords.h"
#include "game/App/HCAnalyticsManager.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/Level/RegisterLevelTypes.h"
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/RegisterLevelsTypes.h"
#include "game/App/Money/RegisterMoneyTypes.h"
#include "game/App/RateUs/RegisterRateUsTypes.h"
#include "game/App/Skins/BrodixSkinViewConfigs.h"
#include "game/App/Skins/RegisterSkinsTypes.h"
#include "game/App/Sound/RegisterSoundTypes.h"
#include "game/App/Store/RegisterStoreTypes.h"
#include "game/App/Store/StoreLinks.h"
#include "game/App/Store/BrodixSkinsWindow.h"
#include "game/App/Store/BrodixStoreWindow.h"
#include "game/App/Store/GetCoinsWindow.h"
#include "game/App/Store/NewSkinWindow.h"
#include "game/App/Windows/BrodixBonusInterruptionWindow.h"
#include "game/App/Windows/BrodixLoseLevelWindow.h"
#include "game/App/Windows/BrodixSpecialLevelWindow.h"
#include "game/App/Windows/BrodixWinLevelWindow.h"
#include "game/App/Windows/RegisterLoseAndBonusWindowTypes.h"
#include "game/App/Windows/RegisterWindowsTypes.h"
#include "game/App/Windows/WindowAds.h"
#include "game/Line/Drawing/DrawingRegistration.h"
#include "game/Sewing/SewChain/SewChainRegistration.h"
#include "game/Sewing/SewingRegistration.h"
#include "game/Sewing/StarChain/StarChainRegistration.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/ECSGame/RegisterTutorialComponents.h"
#include "toolkit/GDPR/RegisterGDPRComponents.h"
#include "toolkit/Settings/RegisterSettingsWindowComponents.h"
#include "toolkit/UI/Effects/RegisterEffectComponents.h"
#include "toolkit/UI/RegisterWidgetComponents.h"
#include "toolkit/UI/RegisterWindowComponents.h"
#include "toolkit/UI/SafeArea/RegisterSafeAreaComponents.h"
#include "toolkit/UI/Sprites/RegisterSpriteTypes.h"
#include "toolkit/UI/Tweens/RegisterTweenComponents.h"

namespace Brodix {

namespace {

// The windows the screen flow opens by class name, with the result flags it reads from each.
// Registered on every call: a registry reset (tests) is filled again by the next registration.
void RegisterFlowWindows() {
    using Flow = UI::BrodixWindows;
    FlowWindowRegistry::Register<BrodixWinLevelWindow>(
        std::string(Flow::kWinLevelWindow),
        [](const BrodixWinLevelWindow& w, std::string_view flag) { return flag == "RestartPressed" && w.RestartPressed; });
    FlowWindowRegistry::Register<UI::BrodixLoseLevelWindow>(
        std::string(Flow::kLoseLevelWindow),
        [](const UI::BrodixLoseLevelWindow& w, std::string_view flag) { return flag == "SkipPressed" && w.SkipPressed; });
    FlowWindowRegistry::Register<UI::BrodixSpecialLevelWindow>(
        std::string(Flow::kSpecialLevelWindow),
        [](const UI::BrodixSpecialLevelWindow& w, std::string_view flag) { return flag == "PlayPressed" && w.PlayPressed; });
    FlowWindowRegistry::Register<UI::BrodixBonusInterruptionWindow>(
        std::string(Flow::kBonusInterruptionWindow), [](const UI::BrodixBonusInterruptionWindow& w, std::string_view flag) {
            return flag == "ContinuePressed" && w.ContinuePressed;
        });
    FlowWindowRegistry::Register<NewSkinWindow>(std::string(Flow::kNewSkinWindow), {},
                                                [](NewSkinWindow& w, const BrodixSkinViewConfig* skin) {
                                                    if (skin) w.SetSkin(*skin);
                                                });
    FlowWindowRegistry::Register<BrodixSkinsWindow>(std::string(Flow::kSkinsWindow));
    FlowWindowRegistry::Register<BrodixStoreWindow>(std::string(Flow::kStoreWindow));
    FlowWindowRegistry::Register<GetCoinsWindow>(
        std::string(Flow::kGetCoinsWindow),
        [](const GetCoinsWindow& w, std::string_view flag) { return flag == "GetPressed" && w.GetPressed; });
}

}  // namespace

void RegisterGameTypes(reflect::Registry& registry) {
    // The saved records and the root's controllers first: the root creates its controllers in
    // the order their classes were registered, which the save and the update order rely on.
    GameRecords::RegisterAll(registry);
    Sewing::RegisterSewingTypes(registry);
    Sewing::RegisterSewChainTypes(registry);
    Sewing::RegisterStarChainTypes(registry);
    ui::RegisterUiComponents(registry);
    KestruneTools::UI::RegisterWidgetComponents(registry);
    KestruneTools::UI::RegisterWindowComponents(registry);
    KestruneTools::UI::RegisterSettingsWindowComponents(registry);
    KestruneTools::UI::RegisterGDPRComponents(registry);
    KestruneTools::UI::RegisterTweenComponents(registry);
    KestruneTools::UI::RegisterEffectComponents(registry);
    KestruneTools::UI::RegisterSpriteTypes(registry);
    KestruneTools::UI::RegisterSafeAreaComponents(registry);
    KestruneTools::ECSGame::Tutorial::RegisterTutorialComponents(registry);
    RegisterSoundTypes(registry);
    RegisterEffectsTypes(registry);
    Line::RegisterLineDrawingTypes(registry);
    RegisterBootTypes(registry);
    RegisterRateUsTypes(registry);
    RegisterClosetTypes(registry);
    RegisterLevelTypes(registry);
    RegisterLoseAndBonusWindowTypes(registry);
    // The in-level buttons and the level manager reach the SDK wrapper through these.
    LevelLinks::rewardedShow = [](services::SdkCallback<bool> done, AdPlacement placement) {
        if (BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance()) {
            sdk->RewardedShow(std::move(done), placement);
        } else {
            engine::Log::Error("a rewarded video was asked for without the SDK wrapper: nothing is granted");
            done.Run(false);
        }
    };
    LevelLinks::interstitialShow = [](services::SdkCallback<> done, AdPlacement placement) {
        if (BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance()) {
            sdk->InterstitialShow(std::move(done), placement);
        } else {
            done.Run();
        }
    };
    LevelLinks::onLevelSetUp = [](engine::Component& level, int index) { BrodixHalcyraManager::OnLevelSetUp(level, index); };
    RegisterMoneyTypes(registry);
    RegisterLevelsTypes(registry);
    RegisterSkinsTypes(registry);
    RegisterWindowsTypes(registry);
    RegisterStoreTypes(registry);
    // The store buys hint packs and reads their prices through the SDK wrapper, which builds
    // product ids from the scene's pack list.
    StoreLinks::purchase = [](int item, services::SdkCallback<bool, int> done) {
        if (BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance())
            sdk->Purchase(item, std::move(done));
        else
            done.Run(false, item);
    };
    StoreLinks::localizedPrice = [](int item) {
        const BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance();
        return sdk ? sdk->GetLocalizedProductPrice(item) : std::string();
    };
    if (!BrodixHalcyraLinks::tipItemIds) {
        BrodixHalcyraLinks::tipItemIds = [] {
            std::vector<std::int64_t> ids;
            if (const BrodixSkinViewConfigs* configs = BrodixSkinViewConfigs::instance())
                for (const BrodixTipsItemViewConfig& pack : configs->tipItems) ids.push_back(pack.id);
            return ids;
        };
    }
    // The cohort's bonus sequence goes to the live levels controller; without one it is
    // dropped with an error (the controller then serves its own one-kind sequence).
    if (!BrodixHalcyraLinks::setBonusSequence) {
        BrodixHalcyraLinks::setBonusSequence = [](const std::vector<LevelType>& sequence) {
            BrodixRoot* root = BrodixRoot::instance.get();
            if (root && root->levels) {
                root->levels->SetBonusSequence(sequence);
            } else {
                engine::Log::Error("the cohort's bonus sequence arrived before the levels controller");
            }
        };
    }
    // The windows ask the SDK wrapper (which lives above the windows module) for their ads
    // through these hooks; without a wrapper an interstitial completes at once and a rewarded
    // video is not earned.
    WindowAds::interstitialShow = [](services::SdkCallback<> done, AdPlacement placement, bool condition) {
        if (BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance())
            sdk->InterstitialShow(std::move(done), placement, condition);
        else
            done.Run();
    };
    WindowAds::rewardedShow = [](services::SdkCallback<bool> done, AdPlacement placement) {
        if (BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance())
            sdk->RewardedShow(std::move(done), placement);
        else
            done.Run(false);
    };
    ClosetAds::rewardedShow = WindowAds::rewardedShow;
    WindowAds::bannerShown = [] {
        BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance();
        return sdk && sdk->IsBannerShown;
    };
    RegisterFlowTypes(registry);
    RegisterFlowWindows();
    // The screen flow sends the game-finished event through the analytics above it.
    FlowLinks::levelFinished = [](const std::string& level, int stars) { HCAnalyticsManager::LevelFinish(level, stars); };
    // A shown level asks the SDK wrapper (which lives above the levels module) for its
    // mid-level interstitial through this hook.
    BrodixLevelView::askMidLevelInterstitial = [] {
        if (BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance()) sdk->InterstitialShow_MidLevel({});
    };
    if (!engine::ComponentTypes::Find("Brodix.BrodixGeneralConfig"))
        engine::RegisterComponent<BrodixGeneralConfig>(registry, "Brodix.BrodixGeneralConfig");
}

}  // namespace Brodix
