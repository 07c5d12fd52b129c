#pragma once
// Makes the drawing components (cameras, renderers, the animation-state player) and their value
// types known to the type registry and to templates, so that objects built from templates and
// copies of live objects keep their looks. A texture field names an image of the content
// folder ({"resource": "sprites/Cross"} is content/sprites/Cross.png, loaded once and shared).
// Meshes, and textures made in memory, have no text form: a copy of a live object shares its
// original's (its description names them by a name valid only while the asset lives in this
// process).
#include "platform/reflect/Registry.h"

namespace render {

void RegisterRenderComponents(reflect::Registry& reg);

}  // namespace render
