#pragma once
// What a skins controller offers a CharacterSkinSetter: the active skin's index and callbacks
// raised with the new index when a skin is activated. A callback is removed by the handle that
// Subscribe returned (callbacks have no identity of their own).
#include "platform/engine/Scene/Event.h"

#include <functional>

namespace HcUtils {

class ISkinController {
public:
    virtual ~ISkinController() = default;
    virtual engine::EventHandle Subscribe(std::function<void(int)> callback) = 0;
    virtual void Unsubscribe(engine::EventHandle handle) = 0;
    virtual void InvokeSkinActivated(int ind) = 0;
    virtual int GetSkinInd() const = 0;
};

}  // namespace HcUtils
