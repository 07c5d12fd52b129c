#pragma once
// A pool of one kind of particle effect. PlayEffect reuses the first instance that has finished
// (its effect deactivated its own object) and instantiates `template_` under `parent` only when
// every instance is still playing; so the pool grows by one at a time and never shrinks (until
// Clear). An instance destroyed from outside stays in `list` as an empty entry, never reused.
//   {"template_": {"resource": "templates/effects/PickHole"}, "parent": {"ref": "Effects"}}
// The effect templates must deactivate their object when finished (stopAction Disable).
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Template.h"
#include "platform/engine/Scene/Transform.h"
#include "platform/render/Particles/ParticleSystem.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <vector>

struct EffectsList {
    // Values of the template (`list` fills as effects play).
    std::vector<engine::Ref<render::ParticleSystem>> list;  // every instance made so far
    engine::TemplateAsset template_;                        // the effect
    engine::Ref<engine::Transform> parent;                  // where new instances go

    // The instance placed at the world position and activated (it plays from its activation);
    // null (logged) when the template is missing or holds no particle system.
    render::ParticleSystem* PlayEffect(const glm::vec3& position);
    // Destroys every instance's object and empties the list.
    void Clear();
};
BOOST_DESCRIBE_STRUCT(EffectsList, (), (list, template_, parent))
