#pragma once
// The drag controller of a level as the sewing manager, the undo store and the end of the
// level see it: the thread head, or a visible needle.
#include "platform/engine/Scene/Event.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Sewing {

class SewingHole;

class ISewingNeedle {
public:
    virtual ~ISewingNeedle() = default;

    virtual engine::Event<>& onBeginDrag() = 0;
    virtual engine::Event<>& onEndDrag() = 0;
    // [0] the thread point (tip), [1] the drag point.
    virtual const std::vector<glm::vec2>& points() const = 0;
    virtual bool isLockedInHole() const = 0;
    virtual bool isDragBeggined() const = 0;
    virtual void BlockDrag() = 0;
    virtual void UnblockDrag() = 0;
    // Where the tip of the active stitch is drawn to.
    virtual glm::vec2 GetThreadPoint() const = 0;
    // Puts the controller back onto the end of the rope.
    virtual void CorrectBack() = 0;
    virtual bool CheckForLockInHole(SewingHole& hole) = 0;
    virtual void HideModel() = 0;
    virtual void SetPoints(const std::vector<glm::vec2>& newPoints) = 0;
    // One pull as hard as a full one.
    virtual void TryPullTight() = 0;
};

}  // namespace Sewing
