#pragma once
// Registers the ordered-holes mode's classes (and every regular sewing class) for templates.
namespace reflect {
class Registry;
}

namespace Sewing {

void RegisterSewChainTypes(reflect::Registry& registry);

}  // namespace Sewing
