/*
 * Sets each listed graphic's colour outright, skipping references that no longer yield a graphic.
 */
#include "game/App/Windows/ButtonGraphics.h"

namespace Brodix {

void ButtonGraphics::SetInteractable(bool interactable) {
    for (const auto& graphic : _graphics)
        if (ui::Graphic* g = graphic.get()) g->color = interactable ? _activeColor : _inactiveColor;
}

}  // namespace Brodix
