#pragma once
// Marker of the balance configs that belong to one location. The config export leaves them out.
namespace KestruneTools {

class ILocationBalanceSettings {
public:
    virtual ~ILocationBalanceSettings() = default;
};

}  // namespace KestruneTools
