#pragma once
// Shows "{0}x{1}": the pixel size of its canvas, or of the screen when no canvas is set.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Canvas.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"

namespace KestruneTools::DebugTools {

class DebugShowResolution : public DebugItemPart {
public:
    DebugLabel* text = nullptr;
    engine::Ref<ui::Canvas> canvas;

    void Awake(DebugPanelItemView& owner) override;
    void OnEnable() override;
};

}  // namespace KestruneTools::DebugTools
