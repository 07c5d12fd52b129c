/*
 * Plays effects from a growing pool: PlayEffect takes an idle instance from the list or makes one
 * from the template, places it and starts it, and Clear destroys them all.
 */
#include "game/App/Effects/EffectsList.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"

render::ParticleSystem* EffectsList::PlayEffect(const glm::vec3& position) {
    render::ParticleSystem* effect = nullptr;
    for (const auto& entry : list) {
        render::ParticleSystem* candidate = entry.get();
        // Inactive means finished. An object already being destroyed is skipped, since it would
        // vanish in the middle of its new play.
        if (candidate && !candidate->gameObject().activeSelf() && !candidate->gameObject().IsDestroying()) {
            effect = candidate;
            break;
        }
    }
    if (!effect) {
        if (!template_) {
            engine::Log::Error("an effects list without a template cannot play");
            return nullptr;
        }
        engine::SceneObject* object = engine::Instantiate(template_, parent.get());
        effect = object ? object->GetComponent<render::ParticleSystem>() : nullptr;
        if (!effect) {
            engine::Log::Error("the effect template holds no particle system");
            // The useless copy is removed at once; otherwise each further call would leave another
            // one in the scene.
            if (object) engine::DestroyImmediate(object);
            return nullptr;
        }
        list.emplace_back(effect);
    }
    // The position is set before activation, so the effect does not begin at the place of its
    // previous play.
    effect->transform().SetPosition(position);
    if (effect->gameObject().activeSelf()) {
        // A template that starts active plays on creation; a fresh copy is at its start.
        effect->Play();
    } else {
        effect->gameObject().SetActive(true);
    }
    return effect;
}

void EffectsList::Clear() {
    for (const auto& entry : list) {
        if (render::ParticleSystem* effect = entry.get()) engine::Destroy(&effect->gameObject());
    }
    list.clear();
}
