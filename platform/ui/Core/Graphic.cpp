/*
 * Looks up a graphic's canvas through its object's parents.
 */
#include "platform/ui/Core/Graphic.h"

#include "platform/ui/Core/Canvas.h"

namespace ui {

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace ui
