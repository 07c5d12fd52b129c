#pragma once

namespace KestruneTools::ECSGame {

// A controller told once, when the engine first reports a loaded scene after the root's
// creation.
class IOnSceneLoaded {
public:
    virtual ~IOnSceneLoaded() = default;
    virtual void OnSceneLoaded() = 0;
};

}  // namespace KestruneTools::ECSGame
