#include "game/App/GameRegistration.h"

#include "game/App/Effects/RegisterEffectsTypes.h"
#include "game/App/Sound/RegisterSoundTypes.h"
#include "game/Sewing/SewChain/SewChainRegistration.h"
#include "game/Sewing/StarChain/StarChainRegistration.h"
#include "game/Sewing/SewingRegistration.h"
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
}

}  // namespace Brodix
