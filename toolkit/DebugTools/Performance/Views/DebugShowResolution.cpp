/*
 * Writes a width-by-height text into a label whenever OnEnable runs; a size that changes in
 * between is not shown until the next enable.
 */
#include "toolkit/DebugTools/Performance/Views/DebugShowResolution.h"

#include "platform/engine/Scene/Application.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <fmt/format.h>

namespace KestruneTools::DebugTools {

void DebugShowResolution::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    text = &owner.AddControl<DebugLabel>();
}

void DebugShowResolution::OnEnable() {
    if (!text) return;
    if (const ui::Canvas* c = canvas.get()) {
        // The sides are rounded to whole pixels, so 1919.6 by 1080.2 reads 1920x1080.
        const auto r = c->pixelRect();
        text->text = fmt::format("{0}x{1}", Utils::RoundToInt(r.width), Utils::RoundToInt(r.height));
    } else {
        text->text = fmt::format("{0}x{1}", engine::Application::screenWidth(), engine::Application::screenHeight());
    }
}

}  // namespace KestruneTools::DebugTools
