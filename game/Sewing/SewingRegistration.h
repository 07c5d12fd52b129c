#pragma once
namespace reflect {
class Registry;
}

namespace Sewing {

// Makes the sewing components and the game config creatable by name in templates
// ("Sewing.SewingHole", "Brodix.GameConfig"...), the line components with them. Safe to call
// more than once.
void RegisterSewingTypes(reflect::Registry& registry);

}  // namespace Sewing
