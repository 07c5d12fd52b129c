#pragma once
// Registers the free-drawing tool's components (and the line base and canvas types they use)
// under their full names, so scenes and templates can place them.
namespace reflect {
class Registry;
}

namespace Line {

void RegisterLineDrawingTypes(reflect::Registry& registry);

}  // namespace Line
