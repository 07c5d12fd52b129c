/*
 * Creates its stars in one pass when the component awakes and keeps no reference to them, so later
 * changes to the settings do not move or resize them.
 */
#include "game/Sewing/StarChain/StarsGenerator.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

namespace Sewing {

void StarsGenerator::Awake() {
    // A count of zero or less leaves before the template check, so it logs no error.
    if (starCount <= 0) return;
    if (!starTemplate) {
        engine::Log::Error("stars generator {0} has no star template", gameObject().name());
        return;
    }
    engine::Transform* under = parent ? parent.get() : &transform();
    for (int i = 0; i < starCount; ++i) {
        engine::SceneObject* star = engine::Instantiate(starTemplate, under);
        if (!star) return;
        // With randomSize.x 10 and offset.x -5, x falls between -5 and 5.
        const glm::vec3 at{engine::Random::Range(0.0f, randomSize.x) + offset.x,
                           engine::Random::Range(0.0f, randomSize.y) + offset.y, 0.0f};
        star->transform().SetPosition(at);
        star->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // The scale is local, so the parent's own scale multiplies it.
        star->transform().SetLocalScale(glm::vec3(engine::Random::Range(minSize, maxSize)));
    }
}

}  // namespace Sewing
