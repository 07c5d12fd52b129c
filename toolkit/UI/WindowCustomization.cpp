/*
 * Puts fonts and sprites on a template's labels and images. Sprites given by name go through a
 * cache shared by every caller, while a sprite given as an object is assigned directly.
 */
#include "toolkit/UI/WindowCustomization.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/render/Texture.h"

#include <map>
#include <memory>

namespace KestruneTools::UI {
namespace {

// Sprite images by name, loaded once.
std::shared_ptr<render::Texture> LoadSpriteTexture(const std::string& name) {
    static std::map<std::string, std::shared_ptr<render::Texture>> loaded;
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    std::shared_ptr<render::Texture> texture;
    if (const auto path = engine::Resources::PathOf(name, ".png")) texture = render::Texture::Load(path->string());
    if (!texture) engine::Log::Error("window looks: the sprite \"{0}\" could not be loaded", name);
    // A failed load is stored as null too, so a missing image is logged once and not looked for
    // again under that name.
    loaded.emplace(name, texture);
    return texture;
}

}  // namespace

void WindowCustomization::SetFont(const engine::Ref<ui::Label>& label, const std::string& font) {
    if (label && !font.empty()) label->font = font;
}

void WindowCustomization::SetPic(const engine::Ref<ui::Image>& image, const std::string& sprite) {
    if (!image || sprite.empty()) return;
    // Only the texture member is replaced here; the other overload assigns the whole sprite.
    if (auto texture = LoadSpriteTexture(sprite)) image->sprite.texture = std::move(texture);
}

void WindowCustomization::SetPic(const engine::Ref<ui::Image>& image, const render::Sprite& sprite) {
    if (image && sprite.texture) image->sprite = sprite;
}

}  // namespace KestruneTools::UI
