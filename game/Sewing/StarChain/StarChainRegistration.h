#pragma once
// Registers the dot-to-dot mode's component types (and every sewing type they build on), so
// its level templates can be instantiated. Safe to call more than once.
namespace reflect {
class Registry;
}

namespace Sewing {

void RegisterStarChainTypes(reflect::Registry& registry);

}  // namespace Sewing
