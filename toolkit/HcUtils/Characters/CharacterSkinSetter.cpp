/*
 * Passes a controller's skin index on to the look, once in Start and then through a subscription
 * that OnDestroy ends.
 */
#include "toolkit/HcUtils/Characters/CharacterSkinSetter.h"

namespace HcUtils {

ISkinSettable* CharacterSkinSetter::skinSettable() const {
    return hasSkin_ ? dynamic_cast<ISkinSettable*>(skin.get()) : nullptr;
}

void CharacterSkinSetter::SetSkin(int ind) {
    if (ISkinSettable* s = skinSettable()) s->SetSkin(ind);
}

void CharacterSkinSetter::Start() {
    ISkinController* c = controller();
    if (!c || !dynamic_cast<ISkinSettable*>(skin.get())) return;
    skinController_ = c;
    // Must come before SetSkin, because skinSettable() returns null while this is false and the
    // first skin would be dropped.
    hasSkin_ = true;
    SetSkin(c->GetSkinInd());
    engine::Ref<CharacterSkinSetter> self(this);
    subscription_ = c->Subscribe([self](int ind) {
        if (self) self->SetSkin(ind);
    });
}

void CharacterSkinSetter::OnDestroy() {
    if (!skinController_) return;
    // The stored pointer is only compared here, and used only if the fresh lookup still yields it.
    if (controller() == skinController_) skinController_->Unsubscribe(subscription_);
    skinController_ = nullptr;
    subscription_ = {};
}

}  // namespace HcUtils
