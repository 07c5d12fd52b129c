/*
 * Moves a toy's cloth parts between their torn, assembled and baked poses. The pose lists run
 * parallel to toyParts, so one index links a part to its stored position and rotation. Positions
 * are stored in the toy's frame but rotations in the world's, and the methods that restore a pose
 * must apply each in the matching space.
 */
#include "game/Sewing/Play/SewingToy.h"

#include "game/Sewing/Play/SewingCloth.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TargetTweens.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Sewing {

void SewingToy::Awake() {
    poss.clear();
    rots.clear();
    for (const auto& part : toyParts) {
        if (!part) {
            engine::Log::Error("Toy {0} lists a missing cloth part", name());
            // A missing part still gets a zero position and an identity rotation, so that the
            // entries after it keep the same index as their parts.
            poss.emplace_back(0.0f);
            rots.emplace_back(1.0f, 0.0f, 0.0f, 0.0f);
            continue;
        }
        poss.push_back(transform().InverseTransformPoint(part->transform().position()));
        rots.push_back(part->transform().rotation());
    }
    if (toyTornParts.size() != toyParts.size())
        engine::Log::Error("Toy {0} has {1} parts but {2} torn poses", name(), toyParts.size(), toyTornParts.size());
    // Parts beyond the shorter list get no torn pose and stay assembled.
    const std::size_t n = std::min(toyParts.size(), toyTornParts.size());
    for (std::size_t i = 0; i < n; ++i) {
        SewingCloth* part = toyParts[i].get();
        engine::SceneObject* torn = toyTornParts[i].get();
        if (!part || !torn) continue;
        part->transform().SetPosition(torn->transform().position());
        const glm::vec3 own = part->transform().eulerAngles();
        float z = torn->transform().eulerAngles().z;
        if (inversedZEuler) z = -z;
        // The part keeps its own x and y angles and takes just z from the placeholder. With
        // inversedZEuler set, a placeholder at 30 degrees turns the part to -30.
        part->transform().SetEulerAngles({own.x, own.y, z});
    }
}

std::vector<SewingCloth*> SewingToy::GetTornParts() const {
    std::vector<SewingCloth*> torn;
    for (const auto& ref : toyParts) {
        SewingCloth* part = ref.get();
        if (part && !part->IsStatic() && !part->IsHolesProperlyConnect()) torn.push_back(part);
    }
    return torn;
}

void SewingToy::ShowRightAnimation() {
    for (const auto& part : toyParts)
        if (part) part->ShowRightAnimation();
}

// Relies on Awake having filled poss and rots; before that the shared count is 0 and no part
// moves. The forced branch sets a world rotation directly, while the glide needs a local one.
void SewingToy::GoToOrigin(bool forced, bool /*disablePolygon: parts carry box colliders only*/) {
    const std::size_t n = std::min({toyParts.size(), poss.size(), rots.size()});
    for (std::size_t i = 0; i < n; ++i) {
        SewingCloth* part = toyParts[i].get();
        if (!part) continue;
        if (forced) {
            part->transform().SetLocalPosition(poss[i]);
            part->transform().SetRotation(rots[i]);
        } else {
            tween::TargetTweens::MoveLocal(part->transform(), poss[i], toOriginDuration);
            // Turned in the toy's frame, to the rotation that is rots[i] in the world now: a toy
            // that starts to swing before the glide ends carries its parts along, so they stay
            // in one plane instead of each keeping its own world rotation against the swing.
            const glm::quat toy = transform().rotation();
            // With the toy turned 20 degrees about z and a stored world rotation of 50 about the
            // same axis, the local target is 30.
            tween::TargetTweens::RotateLocal(part->transform(), glm::inverse(toy) * rots[i], toOriginDuration);
        }
    }
}

Bounds SewingToy::CalcBounds() {
    bool any = false;
    Bounds b;
    for (const auto& part : toyParts) {
        if (!part) continue;
        for (render::MeshRenderer* mr : part->gameObject().GetComponentsInChildren<render::MeshRenderer>(false)) {
            if (!mr->mesh) continue;
            const glm::mat4 m = mr->transform().localToWorldMatrix();
            for (const glm::vec3& v : mr->mesh->vertices) {
                const glm::vec3 w = glm::vec3(m * glm::vec4(v, 1.0f));
                // The first vertex seeds both corners. Starting from a zero box instead would pull
                // the origin in: vertices at x 3 and 5 must give a minimum of 3, not 0.
                if (!any) {
                    b.min = b.max = w;
                    any = true;
                } else {
                    b.min = glm::min(b.min, w);
                    b.max = glm::max(b.max, w);
                }
            }
        }
    }
    bounds = any ? b : Bounds{};
    return bounds;
}

void SewingToy::BakeParts() {
    for (const auto& part : toyParts) {
        if (!part) continue;
        bakedPos.push_back(part->transform().localPosition());
        bakedRots.push_back(part->transform().rotation());
    }
}

// Local positions and world rotations are restored as BakeParts read them. With nothing baked the
// count is 0 and the parts stay where they are.
void SewingToy::GoToBaked() {
    const std::size_t n = std::min({toyParts.size(), bakedPos.size(), bakedRots.size()});
    for (std::size_t i = 0; i < n; ++i) {
        SewingCloth* part = toyParts[i].get();
        if (!part) continue;
        part->transform().SetLocalPosition(bakedPos[i]);
        part->transform().SetRotation(bakedRots[i]);
    }
}

}  // namespace Sewing
