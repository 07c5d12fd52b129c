/*
 * Supplies the switch view with root canvases that are not being destroyed. The name test is
 * case-sensitive and matches anywhere: "MyTemplates" is left out, "template" stays in.
 */
#include "toolkit/DebugTools/Performance/Views/DebugCanvasPerformance.h"

#include "platform/engine/Scene/SceneManager.h"
#include "platform/ui/Core/Canvas.h"

namespace KestruneTools::DebugTools {

std::vector<engine::Component*> DebugCanvasPerformance::Collect() const {
    std::vector<engine::Component*> out;
    for (ui::Canvas* c : engine::FindObjectsOfType<ui::Canvas>(true))
        if (!c->IsDestroying() && c->isRootCanvas() && c->gameObject().name().find("Template") == std::string::npos)
            out.push_back(c);
    return out;
}

}  // namespace KestruneTools::DebugTools
