#include "game/App/GameRegistration.h"

#include "game/App/BrodixGeneralConfig.h"
#include "game/App/BrodixHalcyraManager.h"
#include "game/App/Effects/RegisterEffectsTypes.h"
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/RegisterLevelsTypes.h"
#include "game/App/Money/RegisterMoneyTypes.h"
#include "game/App/Skins/RegisterSkinsTypes.h"
#include "game/App/Sound/RegisterSoundTypes.h"
#include "game/App/Windows/RegisterWindowsTypes.h"
#include "game/App/Windows/WindowAds.h"
#include "game/Sewing/SewingRegistration.h"
#include "platform/engine/ComponentTypes.h"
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

void RegisterGameTypes(reflect::Registry& registry) {
    Sewing::RegisterSewingTypes(registry);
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
    RegisterMoneyTypes(registry);
    RegisterLevelsTypes(registry);
    RegisterSkinsTypes(registry);
    RegisterWindowsTypes(registry);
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
    WindowAds::bannerShown = [] {
        BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance();
        return sdk && sdk->IsBannerShown;
    };
    // A shown level asks the SDK wrapper (which lives above the levels module) for its
    // mid-level interstitial through this hook.
    BrodixLevelView::askMidLevelInterstitial = [] {
        if (BrodixHalcyraManager* sdk = BrodixHalcyraManager::instance()) sdk->InterstitialShow_MidLevel({});
    };
    if (!engine::ComponentTypes::Find("Brodix.BrodixGeneralConfig"))
        engine::RegisterComponent<BrodixGeneralConfig>(registry, "Brodix.BrodixGeneralConfig");
}

}  // namespace Brodix
