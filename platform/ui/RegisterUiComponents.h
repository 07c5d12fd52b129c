#pragma once
// Makes the canvas UI components and their value types known to the type registry and to
// templates, so a UI tree (windows, cells, effects) is a JSON template like any other.
// Registers the drawing components first (the UI's animations use the animation-state player).
//
// The canvas UI layer, by module:
//  - ui_core (Core/): RectTransform and Rect, Canvas (scaler, root canvases, per-frame element
//    list), CanvasDrawer (batched drawing after the world cameras), Graphic, Image, Label,
//    CanvasGroup, Mask, UiMesh; the layouts: LayoutElement, LayoutGroup,
//    Horizontal/Vertical/GridLayoutGroup, ContentSizeFitter, LayoutUtility, LayoutRebuilder.
//  - ui_events (Events/): EventSystem (raycasts and pointer routing from engine::Input),
//    PointerEventData, the handler interfaces, ExecuteEvents.
//  - ui_widgets (Widgets/): Selectable and its transitions, Button, Toggle, ToggleGroup,
//    Slider, Scrollbar, ScrollRect, Dropdown, InputField.
//  - ui (this folder): this registration, over all three.
#include "platform/reflect/Registry.h"

namespace ui {

void RegisterUiComponents(reflect::Registry& reg);

}  // namespace ui
