/*
 * Links dots into a chain by pointing each one's destinationHole at its follower, and controls the
 * alpha of the coloured picture. Awake links the dots already in the hierarchy and makes the
 * picture transparent, which is where Appear's fade begins. GenerateHoles instead creates the dots
 * from a template and links them as it goes.
 */
#include "game/Sewing/StarChain/StarChainImage.h"

#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/StarChain/StarChainHole.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TargetTweens.h"

namespace Sewing {

void StarChainImage::Awake() {
    RegisterHoles();
    if (render::SpriteRenderer* image = colorImage.get()) {
        if (texture) image->sprite.texture = texture;
        image->color = render::Color{1.0f, 1.0f, 1.0f, 0.0f};
    }
}

void StarChainImage::RegisterHoles() {
    // A further call rebuilds the list instead of appending to it.
    holes.clear();
    engine::Transform* container = dotsContainer.get();
    if (!container) {
        engine::Log::Error("picture {0} has no dots container: it has no dots", gameObject().name());
        return;
    }
    SewingManager* manager = SewingManager::instance();
    if (!manager) engine::Log::Error("picture {0} was created before the sewing manager: its dots are not registered", gameObject().name());
    SewingHole* previous = nullptr;
    for (SewingHole* hole : container->gameObject().GetComponentsInChildren<SewingHole>(false)) {
        holes.emplace_back(hole);
        if (manager) manager->RegisterHole(*hole);
        SewingHole* destination = hole->destinationHole.get();
        // Runs before this hole's own destination is overwritten in the next pass, so it still
        // sees the one set in the template. With dots A, B, C where A pointed at C and C at
        // nothing, C gets A as its neighbour, and A is then re-aimed at B.
        if (destination && !destination->destinationHole) destination->neighbourDestinationHole = engine::Ref<SewingHole>(hole);
        // Set one pass late, once the follower is known; the final dot keeps whatever destination
        // it had.
        if (previous) previous->destinationHole = engine::Ref<SewingHole>(hole);
        previous = hole;
    }
}

std::shared_ptr<tween::Tween> StarChainImage::Appear() {
    render::SpriteRenderer* image = colorImage.get();
    if (!image) return nullptr;
    engine::Ref<render::SpriteRenderer> ref(image);
    // The tween is returned so that the caller can wait for it or chain to it. The Ref lets the
    // picture vanish during the fade.
    return tween::TargetTweens::Fade(
        *this, [ref] { return ref ? ref->color : render::Color::White(); },
        [ref](const render::Color& c) {
            if (ref) ref->color = c;
        },
        1.0f, appearDelay);
}

void StarChainImage::GenerateHoles() {
    engine::Transform* container = dotsContainer.get();
    if (!holeTemplate || !container) {
        engine::Log::Error("picture {0}: GenerateHoles needs a dot template and a dots container", gameObject().name());
        return;
    }
    StarChainHole* previous = nullptr;
    for (const auto& at : dots) {
        // An empty entry leaves no gap in the chain, since previous is unchanged: places A, empty,
        // C link A to C.
        if (!at) continue;
        engine::SceneObject* object = engine::Instantiate(holeTemplate, container);
        StarChainHole* dot = object ? object->GetComponent<StarChainHole>() : nullptr;
        if (!dot) {
            engine::Log::Error("picture {0}: the dot template holds no Sewing.StarChainHole", gameObject().name());
            // An instance without the dot component is removed at once and generation stops; dots
            // placed before it stay.
            if (object) engine::DestroyImmediate(object);
            return;
        }
        object->transform().SetPosition(at->position());
        dot->justConnectForWin = true;
        if (previous) previous->destinationHole = engine::Ref<SewingHole>(dot);
        previous = dot;
    }
    if (previous) previous->isLast = true;
}

}  // namespace Sewing
