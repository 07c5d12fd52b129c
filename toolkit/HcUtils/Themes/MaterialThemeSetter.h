#pragma once
// Shows the theme's material on a mesh renderer (the one on its object unless one is set).
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Environment/Material.h"
#include "platform/render/MeshRenderer.h"
#include "toolkit/HcUtils/Themes/ThemeSetter.h"

namespace HcUtils {

class MaterialThemeSetter : public ThemeSetter {
public:
    engine::Ref<render::MeshRenderer> renderer;
    std::vector<render::Material> materials;  // by theme index

    void Init() override;
    void SetTheme(int ind) override;

    BOOST_DESCRIBE_CLASS(MaterialThemeSetter, (ThemeSetter), (renderer, materials), (), ())
};

}  // namespace HcUtils
