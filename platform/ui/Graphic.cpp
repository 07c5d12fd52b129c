/*
 * Finds a graphic's canvas by searching its object and parents on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"

namespace ui {

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace ui
