/*
 * Registers the line types once under their full names. The drawing registration calls this each
 * time before its own check, so repeated calls must end early here.
 */
#include "game/Line/LineRegistration.h"

#include "game/Line/LineConfig.h"
#include "game/Line/LinePainter.h"
#include "game/Line/LinePainterRenderer.h"
#include "game/Line/LinePainterSmoothener.h"
#include "game/Line/LinePainterSpine.h"
#include "platform/engine/Scene/ComponentTypes.h"

namespace Line {

void RegisterLineTypes(reflect::Registry& registry) {
    // LineConfig is the first component registered below, so its name stands for the whole group;
    // a component added to this function needs no check of its own.
    if (engine::ComponentTypes::Find("Line.LineConfig")) return;
    registry.Struct<Utils::SmoothInfo>("Line.Utils.SmoothInfo");
    engine::RegisterComponent<LineConfig>(registry, "Line.LineConfig");
    engine::RegisterComponent<LinePainter>(registry, "Line.LinePainter");
    engine::RegisterComponent<LinePainterSpine>(registry, "Line.LinePainterSpine");
    engine::RegisterComponent<LinePainterRenderer>(registry, "Line.LinePainterRenderer");
    engine::RegisterComponent<Utils::LinePainterSmoothener>(registry, "Line.Utils.LinePainterSmoothener");
}

}  // namespace Line
