#pragma once
// Shows the theme's background colour on the camera of its object.
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Camera.h"
#include "toolkit/HcUtils/Themes/ThemeSetter.h"

namespace HcUtils {

class CameraThemeSetter : public ThemeSetter {
public:
    engine::Ref<render::Camera> camera;  // always the camera on this object
    std::vector<render::Color> colors;   // by theme index

    void Init() override;
    void SetTheme(int ind) override;

    BOOST_DESCRIBE_CLASS(CameraThemeSetter, (ThemeSetter), (camera, colors), (), ())
};

}  // namespace HcUtils
