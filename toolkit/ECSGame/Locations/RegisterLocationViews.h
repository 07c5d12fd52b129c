#pragma once
// Registers the location views, the level caption, the change-location icon base and window,
// and the orientation marker for templates. The game registers its own typed views (a
// LevelsView<T> or ChangeLocationIcoT<T> of its classes) after calling this.
#include "platform/reflect/Registry.h"

namespace KestruneTools::ECSGame {

void RegisterLocationViews(reflect::Registry& reg);

}  // namespace KestruneTools::ECSGame
