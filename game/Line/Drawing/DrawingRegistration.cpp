/*
 * Registers the line types and the UI types first, then the four drawing components. The two base
 * calls run on each call, before the spawner's name is looked up to see whether the rest is
 * already done.
 */
#include "game/Line/Drawing/DrawingRegistration.h"

#include "game/Line/Drawing/DrawingFrame.h"
#include "game/Line/Drawing/LinePainterSpawner.h"
#include "game/Line/Drawing/UICamera.h"
#include "game/Line/Drawing/UICameraSetter.h"
#include "game/Line/LineRegistration.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/RegisterUiComponents.h"

namespace Line {

void RegisterLineDrawingTypes(reflect::Registry& registry) {
    RegisterLineTypes(registry);
    ui::RegisterUiComponents(registry);
    // The spawner is the first drawing component registered below, so finding its name means an
    // earlier call got this far.
    if (engine::ComponentTypes::Find("Line.LinePainterSpawner")) return;
    // The enum has its own check, made on this registry, because it is shared and may be there
    // already.
    if (!registry.Find("tween.Ease")) registry.Enum<tween::Ease>("tween.Ease");
    engine::RegisterComponent<LinePainterSpawner>(registry, "Line.LinePainterSpawner");
    engine::RegisterComponent<UI::DrawingFrame>(registry, "Line.UI.DrawingFrame");
    engine::RegisterComponent<Utils::UICamera>(registry, "Line.Utils.UICamera");
    engine::RegisterComponent<Utils::UICameraSetter>(registry, "Line.Utils.UICameraSetter");
}

}  // namespace Line
