/*
 * Tells the component system how mesh and texture fields turn into names and back, then registers
 * the drawing types and components. An asset that exists only in memory is named by a prefix and
 * its index in a table for its type, and loading that name finds the same object again. The table
 * holds weak references, so naming an asset does not keep it alive.
 */
#include "platform/render/RegisterRenderComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

namespace render {
namespace {

// Names for shared assets that exist only in memory: "<prefix><n>", n the asset's place in a
// table of weak references, so a name never comes to mean another asset.
template <class A>
class LiveAssets {
public:
    static std::string Name(const std::shared_ptr<A>& asset, const std::string& prefix) {
        if (!asset) return {};
        auto& table = Table();
        // Entries of dead assets lock to null and so never match here. They stay in the table,
        // because erasing one would shift the indices behind names already handed out.
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].lock() == asset) return prefix + std::to_string(i);
        table.push_back(asset);
        return prefix + std::to_string(table.size() - 1);
    }
    // False when the name is not one of ours or its asset is gone.
    static bool Load(std::shared_ptr<A>& slot, const std::string& name, const std::string& prefix) {
        // Name returns an empty string for a null pointer, so an empty name loads back as null.
        if (name.empty()) {
            slot.reset();
            return true;
        }
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
        std::size_t index = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        const auto [end, ec] = std::from_chars(first, last, index);
        // The number must run to the end of the name: "live-mesh:3x" stops at the x and is
        // refused, as is an index beyond the table.
        if (ec != std::errc() || end != last || index >= Table().size()) return false;
        std::shared_ptr<A> asset = Table()[index].lock();
        if (!asset) return false;
        // The slot is written only once the asset is found, so a failed load leaves the field's
        // old value in place.
        slot = std::move(asset);
        return true;
    }

private:
    static std::vector<std::weak_ptr<A>>& Table() {
        static std::vector<std::weak_ptr<A>> table;
        return table;
    }
};

template <class A>
void AddLiveAssetField(const char* prefix) {
    // Being static, the prefix can be read by the lambdas without a capture. Each asset type has
    // its own copy, set by the first call for that type.
    static const std::string p = prefix;
    engine::ResourceFieldType ops;
    ops.load = [](void* slot, const std::string& name) {
        return LiveAssets<A>::Load(*static_cast<std::shared_ptr<A>*>(slot), name, p);
    };
    ops.name = [](const void* slot) { return LiveAssets<A>::Name(*static_cast<const std::shared_ptr<A>*>(slot), p); };
    engine::ComponentTypes::AddResourceField(reflect::TypeOf<std::shared_ptr<A>>(), ops);
}

// Textures in templates: a content picture by resource name ("sprites/Coin"), or a live one
// by its in-process name.
void AddTextureField() {
    static const std::string prefix = "live-texture:";
    engine::ResourceFieldType ops;
    ops.load = [](void* slot, const std::string& name) {
        auto& texture = *static_cast<std::shared_ptr<Texture>*>(slot);
        // Names with the live prefix go to the table alone and are not tried as content pictures.
        if (name.empty() || name.starts_with(prefix)) return LiveAssets<Texture>::Load(texture, name, prefix);
        std::shared_ptr<Texture> loaded = Texture::LoadResource(name);
        if (!loaded) return false;
        texture = std::move(loaded);
        return true;
    };
    ops.name = [](const void* slot) {
        const auto& texture = *static_cast<const std::shared_ptr<Texture>*>(slot);
        // A resource name is preferred because a live name means something only within this
        // process.
        if (texture && !texture->resourceName().empty()) return texture->resourceName();
        return LiveAssets<Texture>::Name(texture, prefix);
    };
    engine::ComponentTypes::AddResourceField(reflect::TypeOf<std::shared_ptr<Texture>>(), ops);
}

}  // namespace

// The outline and particle registrations both call this first, so it can run several times in one
// process and its steps must bear repetition.
void RegisterRenderComponents(reflect::Registry& reg) {
    AddLiveAssetField<Mesh>("live-mesh:");
    AddTextureField();

    reg.Struct<Color>("render.Color");
    reg.Struct<Keyframe>("render.Keyframe");
    reg.Struct<AnimationCurve>("render.AnimationCurve");
    reg.Struct<GradientKey>("render.GradientKey");
    reg.Struct<Gradient>("render.Gradient");
    reg.Struct<Sprite>("render.Sprite");
    reg.Struct<NormalizedRect>("render.NormalizedRect");
    reg.Struct<AnimationBinding>("render.AnimationBinding");
    reg.Struct<AnimationClip>("render.AnimationClip");
    reg.Struct<AnimatorTransition>("render.AnimatorTransition");
    reg.Enum<CameraClearFlags>("render.CameraClearFlags");
    reg.Enum<LineTextureMode>("render.LineTextureMode");

    // Registered as a plain class, before the components that name it as their base.
    reg.Class<Renderer>("render.Renderer");
    engine::RegisterComponent<Camera>(reg, "render.Camera");
    engine::RegisterComponent<MeshRenderer>(reg, "render.MeshRenderer").Base<Renderer>();
    engine::RegisterComponent<LineRenderer>(reg, "render.LineRenderer").Base<Renderer>();
    engine::RegisterComponent<SpriteRenderer>(reg, "render.SpriteRenderer").Base<Renderer>();
    engine::RegisterComponent<Animator>(reg, "render.Animator");
}

}  // namespace render
