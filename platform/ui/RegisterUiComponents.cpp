/*
 * Fills the given registry with the names of the canvas UI's types, in four stages: the render
 * components, then the enums, then the value structs, then the component classes. Types go in
 * through one of two calls, on the registry itself for enums, structs and abstract bases, or
 * through engine::RegisterComponent for what can sit on a scene object. Base classes are
 * registered ahead of the types that name them with Base, so keep that order when adding a widget.
 * Nothing is kept here; the registry holds the result.
 */
#include "platform/ui/RegisterUiComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/RegisterRenderComponents.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/CanvasGroup.h"
#include "platform/ui/Core/ContentSizeFitter.h"
#include "platform/ui/Core/GridLayoutGroup.h"
#include "platform/ui/Core/HorizontalLayoutGroup.h"
#include "platform/ui/Widgets/Dropdown.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Widgets/InputField.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/ParticleBurst.h"
#include "platform/ui/Core/LayoutElement.h"
#include "platform/ui/Core/Mask.h"
#include "platform/ui/Widgets/ScrollRect.h"
#include "platform/ui/Widgets/Scrollbar.h"
#include "platform/ui/Widgets/Slider.h"
#include "platform/ui/Widgets/Toggle.h"
#include "platform/ui/Widgets/ToggleGroup.h"
#include "platform/ui/Core/VerticalLayoutGroup.h"

namespace ui {

void RegisterUiComponents(reflect::Registry& reg) {
    render::RegisterRenderComponents(reg);

    // The registered name is a string of its own, so renaming the C++ type leaves it as it was. A
    // new enum used by a component's described fields belongs in this group, as ContentType does
    // for InputField.
    reg.Enum<RenderMode>("ui.RenderMode");
    reg.Enum<ImageType>("ui.ImageType");
    reg.Enum<FillMethod>("ui.FillMethod");
    reg.Enum<TextAnchor>("ui.TextAnchor");
    reg.Enum<GridCorner>("ui.GridCorner");
    reg.Enum<GridAxis>("ui.GridAxis");
    reg.Enum<GridConstraint>("ui.GridConstraint");
    reg.Enum<FitMode>("ui.FitMode");
    reg.Enum<FontStyle>("ui.FontStyle");
    reg.Enum<HorizontalWrapMode>("ui.HorizontalWrapMode");
    reg.Enum<VerticalWrapMode>("ui.VerticalWrapMode");
    reg.Enum<Transition>("ui.Transition");
    reg.Enum<SlideDirection>("ui.SlideDirection");
    reg.Enum<MovementType>("ui.MovementType");
    reg.Enum<ContentType>("ui.ContentType");
    reg.Struct<RectOffset>("ui.RectOffset");
    // Dropdown keeps its options as a vector of this struct, so the struct is registered ahead of
    // the component that holds it.
    reg.Struct<OptionData>("ui.OptionData");
    reg.Struct<ColorBlock>("ui.ColorBlock");
    reg.Struct<SpriteState>("ui.SpriteState");
    reg.Struct<AnimationTriggers>("ui.AnimationTriggers");

    engine::RegisterComponent<RectTransform>(reg, "ui.RectTransform");
    engine::RegisterComponent<Canvas>(reg, "ui.Canvas");
    engine::RegisterComponent<CanvasGroup>(reg, "ui.CanvasGroup");
    engine::RegisterComponent<Mask>(reg, "ui.Mask");
    // Registered as a class and not as a component, because it serves as the shared base of the
    // three drawing components below. Fields such as InputField's placeholder refer to it and so
    // accept any of them.
    reg.Class<Graphic>("ui.Graphic").Abstract();
    engine::RegisterComponent<Image>(reg, "ui.Image").Base<Graphic>();
    engine::RegisterComponent<Label>(reg, "ui.Label").Base<Graphic>();
    engine::RegisterComponent<ParticleBurst>(reg, "ui.ParticleBurst").Base<Graphic>();
    engine::RegisterComponent<EventSystem>(reg, "ui.EventSystem");
    // The interactive widgets name this as their base. ToggleGroup and ScrollRect are registered
    // without it.
    reg.Class<Selectable>("ui.Selectable").Abstract();
    engine::RegisterComponent<Button>(reg, "ui.Button").Base<Selectable>();
    engine::RegisterComponent<ToggleGroup>(reg, "ui.ToggleGroup");
    engine::RegisterComponent<Toggle>(reg, "ui.Toggle").Base<Selectable>();
    engine::RegisterComponent<Slider>(reg, "ui.Slider").Base<Selectable>();
    engine::RegisterComponent<Scrollbar>(reg, "ui.Scrollbar").Base<Selectable>();
    engine::RegisterComponent<ScrollRect>(reg, "ui.ScrollRect");
    engine::RegisterComponent<Dropdown>(reg, "ui.Dropdown").Base<Selectable>();
    engine::RegisterComponent<InputField>(reg, "ui.InputField").Base<Selectable>();
    engine::RegisterComponent<LayoutElement>(reg, "ui.LayoutElement");
    reg.Class<LayoutGroup>("ui.LayoutGroup").Abstract();
    // The middle of a two-step chain: the horizontal and vertical groups reach LayoutGroup through
    // this class, while the grid names LayoutGroup directly.
    reg.Class<HorizontalOrVerticalLayoutGroup>("ui.HorizontalOrVerticalLayoutGroup").Base<LayoutGroup>().Abstract();
    engine::RegisterComponent<HorizontalLayoutGroup>(reg, "ui.HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    engine::RegisterComponent<VerticalLayoutGroup>(reg, "ui.VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    engine::RegisterComponent<GridLayoutGroup>(reg, "ui.GridLayoutGroup").Base<LayoutGroup>();
    engine::RegisterComponent<ContentSizeFitter>(reg, "ui.ContentSizeFitter");
}

}  // namespace ui
