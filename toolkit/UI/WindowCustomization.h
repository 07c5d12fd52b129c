#pragma once
// Base of the components that give a window template the looks of a settings asset: at
// creation it calls Customize(), which assigns fonts and sprites through SetFont and SetPic.
// Both skip a missing target or an unset value, so an incomplete template never fails.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"

#include <string>

namespace KestruneTools::UI {

class WindowCustomization : public engine::Component {
public:
    virtual void Customize() = 0;

    // The label's font file becomes `font` when both are set.
    static void SetFont(const engine::Ref<ui::Label>& label, const std::string& font);
    // The image shows the sprite named `sprite` (a content image, "sprites/Window" for
    // content/sprites/Window.png) when both are set; an image that cannot be loaded is logged
    // and the image keeps its sprite.
    static void SetPic(const engine::Ref<ui::Image>& image, const std::string& sprite);
    // The image shows `sprite` when both are set (a sprite without a texture is unset).
    static void SetPic(const engine::Ref<ui::Image>& image, const render::Sprite& sprite);

protected:
    void Awake() override { Customize(); }
};

}  // namespace KestruneTools::UI
