#include "game/App/Flow/SimpleTutorial.h"

#include "game/App/Flow/BrodixWindows.h"
#include "game/App/Level/LevelLinks.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/base/Log.h"
#include "platform/tween/TargetTweens.h"
#include "platform/ui/Core/Graphic.h"

namespace Brodix::UI {

void SimpleTutorial::Awake() {
    ComponentHasInstance::Awake();
    // The level manager shows and hides the overlay at once through its host.
    LevelLinks::showSwipeTutorial = [](bool show) {
        if (SimpleTutorial* tutorial = instance()) tutorial->Show(show, true);
    };
    // The sewing managers hide it as a drag begins and fade it back in as it ends.
    Sewing::SewingManager::showSimpleTutorial = [](bool show, bool instant) {
        if (SimpleTutorial* tutorial = instance()) tutorial->Show(show, instant);
    };
    _startOpacity.clear();
    for (const auto& graphic : _graphics) _startOpacity.push_back(graphic ? static_cast<float>(graphic->color.a) : 1.0f);
}

void SimpleTutorial::Show(bool show, bool instant) {
    const bool visible = show && !BrodixWindows::IsWindowShown(BrodixWindows::kBonusInterruptionWindow);
    engine::Log::Info("---Show");
    for (std::size_t i = 0; i < _graphics.size(); ++i) {
        ui::Graphic* graphic = _graphics[i].get();
        if (!graphic) continue;
        tween::TweenManager::Instance().Kill(graphic);
        const float alpha = visible ? (i < _startOpacity.size() ? _startOpacity[i] : 1.0f) : 0.0f;
        if (instant) {
            graphic->color.a = alpha;
            continue;
        }
        tween::TargetTweens::Fade(
            *graphic, [graphic] { return graphic->color; }, [graphic](render::Color c) { graphic->color = c; }, alpha, 1.0f);
    }
}

}  // namespace Brodix::UI
