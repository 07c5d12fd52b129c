#include "toolkit/UI/UI.h"

#include "platform/engine/Scene/Object.h"
#include "platform/ui/Events/EventSystem.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace KestruneTools::UI {

void UI::CreateIfNeeded() {
    if (instance_) return;
    engine::SceneObject& object = engine::SceneObject::Create("UI");
    engine::DontDestroyOnLoad(&object);
    instance_ = &object.AddComponent<UI>();
}

void UI::DelayPressing(int frames) {
    CreateIfNeeded();
    // In 64 bits and held to the int range: a long delay never wraps into the past.
    const std::int64_t until = static_cast<std::int64_t>(currFrame_) + frames;
    minPressingFrame_ = static_cast<int>(std::clamp<std::int64_t>(until, INT_MIN, INT_MAX));
    UpdateEventSystem();
}

bool UI::pressEnabled() { return currFrame_ >= minPressingFrame_ && pressEnabled_; }

void UI::SetPressEnabled(bool enabled) {
    if (enabled == pressEnabled_) return;
    CreateIfNeeded();
    pressEnabled_ = enabled;
    UpdateEventSystem();
}

void UI::UpdateEventSystem() {
    if (!eventSystem_) eventSystem_ = ui::EventSystem::current();
    if (eventSystem_) eventSystem_->SetEnabled(pressEnabled());
}

void UI::Update() {
    if (instance_.get() != this) return;  // only the gate made on demand counts
    if (currFrame_ < INT_MAX) ++currFrame_;
    UpdateEventSystem();
}

}  // namespace KestruneTools::UI
