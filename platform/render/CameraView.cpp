/*
 * Converts points between world space and the viewport's pixels in both directions. The way out
 * goes through the view and projection matrices and ClipToScreen. The way back does not invert
 * those matrices but rebuilds a camera-local point from the same field of view or half height, so
 * a change to the projection has to be made in both places.
 */
#include "platform/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace render {

namespace {
constexpr float kTinyW = 1e-6f;
}

float CameraView::Aspect() const {
    // The negated comparisons also send NaN sizes to the fallback of 1.
    if (!(viewport.height > 0.0f) || !(viewport.width > 0.0f)) return 1.0f;
    return viewport.width / viewport.height;
}

glm::vec3 CameraView::Forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }

glm::mat4 CameraView::ViewMatrix() const {
    // The inverse of the model takes world points to camera space, where +z is forward, and the
    // scale then flips z for the projection. With no rotation and the camera at z = -10, the world
    // origin gets local z 10 and eye z -10.
    glm::mat4 model = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(model);
}

glm::mat4 CameraView::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic) {
        float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 CameraView::ClipToScreen(const glm::vec4& clip) const {
    // For an orthographic projection w is 1; the depth then comes from the caller.
    float w = clip.w;
    // Moves w off zero but keeps its sign, so a point level with a perspective camera does not
    // divide by zero.
    if (std::fabs(w) < kTinyW) w = w < 0.0f ? -kTinyW : kTinyW;
    float nx = clip.x / w;
    float ny = clip.y / w;
    return {viewport.x + (nx + 1.0f) * 0.5f * viewport.width,
            viewport.y + (ny + 1.0f) * 0.5f * viewport.height, clip.w};
}

float CameraView::Depth(const glm::vec3& world) const {
    return glm::dot(world - position, Forward());
}

glm::vec3 CameraView::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 s = ClipToScreen(ViewProjection() * glm::vec4(world, 1.0f));
    // The clip w is 1 for every orthographic point, so the real distance replaces it;
    // ScreenToWorldPoint needs that distance to undo the conversion.
    s.z = Depth(world);
    return s;
}

glm::vec3 CameraView::ScreenToWorldPoint(const glm::vec3& screen) const {
    float nx = viewport.width > 0.0f ? (screen.x - viewport.x) / viewport.width * 2.0f - 1.0f : 0.0f;
    float ny = viewport.height > 0.0f ? (screen.y - viewport.y) / viewport.height * 2.0f - 1.0f : 0.0f;
    float d = screen.z;
    glm::vec3 local;
    if (orthographic) {
        local = {nx * orthographicSize * Aspect(), ny * orthographicSize, d};
    } else {
        float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        // The view widens with distance: a field of view of 90 degrees gives t = 1, so at d = 10
        // the top edge (ny = 1) lies 10 units up.
        local = {nx * t * Aspect() * d, ny * t * d, d};
    }
    return position + rotation * local;
}

Ray CameraView::ScreenPointToRay(const glm::vec3& screen) const {
    Ray ray;
    ray.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) {
        ray.direction = Forward();
    } else {
        // A second point on the same pixel, one unit deeper, gives the direction of the ray.
        glm::vec3 far = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
        ray.direction = glm::normalize(far - ray.origin);
    }
    return ray;
}

}  // namespace render
