#include "platform/ui/RegisterUiComponents.h"

#include "platform/engine/ComponentTypes.h"
#include "platform/render/RegisterRenderComponents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace ui {

void RegisterUiComponents(reflect::Registry& reg) {
    render::RegisterRenderComponents(reg);

    reg.Enum<RenderMode>("ui.RenderMode");
    reg.Enum<ImageType>("ui.ImageType");
    reg.Enum<FillMethod>("ui.FillMethod");
    reg.Enum<TextAnchor>("ui.TextAnchor");
    reg.Enum<GridCorner>("ui.GridCorner");
    reg.Enum<GridAxis>("ui.GridAxis");
    reg.Enum<GridConstraint>("ui.GridConstraint");
    reg.Enum<FitMode>("ui.FitMode");
    reg.Struct<RectOffset>("ui.RectOffset");

    engine::RegisterComponent<RectTransform>(reg, "ui.RectTransform");
    engine::RegisterComponent<Canvas>(reg, "ui.Canvas");
    engine::RegisterComponent<CanvasGroup>(reg, "ui.CanvasGroup");
    engine::RegisterComponent<Mask>(reg, "ui.Mask");
    reg.Class<Graphic>("ui.Graphic").Abstract();
    engine::RegisterComponent<Image>(reg, "ui.Image").Base<Graphic>();
    engine::RegisterComponent<LayoutElement>(reg, "ui.LayoutElement");
    reg.Class<LayoutGroup>("ui.LayoutGroup").Abstract();
    reg.Class<HorizontalOrVerticalLayoutGroup>("ui.HorizontalOrVerticalLayoutGroup").Base<LayoutGroup>().Abstract();
    engine::RegisterComponent<HorizontalLayoutGroup>(reg, "ui.HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    engine::RegisterComponent<VerticalLayoutGroup>(reg, "ui.VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    engine::RegisterComponent<GridLayoutGroup>(reg, "ui.GridLayoutGroup").Base<LayoutGroup>();
    engine::RegisterComponent<ContentSizeFitter>(reg, "ui.ContentSizeFitter");
}

}  // namespace ui
