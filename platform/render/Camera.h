#pragma once
// A camera component: it looks along its object's forward axis (+z with no rotation) from the
// object's position. Cameras draw in ascending `depth`; `main()` is the enabled camera with the
// lowest depth (the first enabled one on equal depth). Its viewport is `rect` (normalised,
// origin bottom-left) of the screen; screen points are pixels from the bottom-left, their z
// the distance in front of the camera (see CameraView). A camera draws the renderers of the
// objects whose layer its `cullingMask` holds (bit k for layer k; every layer by default).
#include "platform/engine/Scene/Component.h"
#include "platform/render/CameraView.h"
#include "platform/render/Color.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <vector>

namespace render {

enum class CameraClearFlags { SolidColor, Nothing };
BOOST_DESCRIBE_ENUM(CameraClearFlags, SolidColor, Nothing)

struct NormalizedRect {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};
BOOST_DESCRIBE_STRUCT(NormalizedRect, (), (x, y, width, height))

class Camera : public engine::Component {
public:
    ~Camera() override;

    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0.0f;
    NormalizedRect rect;
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    static Camera* main();
    // Enabled cameras on active objects, by ascending depth (stable).
    static std::vector<Camera*> allCameras();

    // The camera as it stands now, with its viewport in pixels of the current screen.
    CameraView View() const;
    PixelRect pixelRect() const;
    float aspect() const { return View().Aspect(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const { return View().WorldToScreenPoint(world); }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const { return View().ScreenToWorldPoint(screen); }
    Ray ScreenPointToRay(const glm::vec3& screen) const { return View().ScreenPointToRay(screen); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Camera, (engine::Component),
                         (orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, backgroundColor,
                          clearFlags, depth, rect, cullingMask),
                         (), ())
};

}  // namespace render
