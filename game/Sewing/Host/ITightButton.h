#pragma once
// The in-level auto-tighten button as the game config sees it: the config keeps it enabled
// exactly while its buttonTighting switch is on (GameConfig::Update).
namespace Brodix {

class ITightButton {
public:
    virtual ~ITightButton() = default;
    virtual bool IsEnabled() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace Brodix
