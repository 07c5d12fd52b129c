/*
 * Checks that the camera's conversions between world, screen and clip space agree with one
 * another. A table of orthographic and perspective cameras runs through round trips, picking rays
 * and matrices, where each result is compared with another path through the same camera. One test
 * uses fixed numbers instead, which pins down the origin and scale of the screen that round trips
 * alone could not reveal.
 */
#include "platform/render/CameraView.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

using render::CameraView;

namespace {

// sizeOrFov is half the visible height in world units when ortho is true, otherwise the field of
// view in degrees.
struct CameraCase {
    const char* name;
    bool ortho;
    float sizeOrFov;
    glm::vec3 position;
    glm::vec3 eulerDegrees;
    render::PixelRect viewport;
};

// The viewports with a non-zero corner catch code that forgets to add the offset, and the rotated
// cameras catch code that treats world axes as camera axes.
const CameraCase kCameras[] = {
    {"ortho_default", true, 5.0f, {0, 0, -10}, {0, 0, 0}, {0, 0, 540, 960}},
    {"ortho_moved_rotated", true, 15.0f, {3, -2, -20}, {10, -25, 30}, {0, 0, 540, 960}},
    {"ortho_sub_viewport", true, 2.5f, {0, 0, -5}, {0, 0, 0}, {100, 200, 300, 400}},
    {"persp_default", false, 60.0f, {0, 0, -10}, {0, 0, 0}, {0, 0, 540, 960}},
    {"persp_rotated", false, 40.0f, {-4, 6, -12}, {20, 15, -5}, {0, 0, 960, 540}},
    {"persp_wide_offset", false, 90.0f, {1, 1, -3}, {0, 180, 0}, {50, 60, 700, 500}},
};

CameraView Make(const CameraCase& c) {
    CameraView cam;
    cam.orthographic = c.ortho;
    if (c.ortho) cam.orthographicSize = c.sizeOrFov;
    else cam.fieldOfView = c.sizeOrFov;
    cam.position = c.position;
    // The glm quaternion constructor takes Euler angles in radians, so the table's degrees are
    // converted first.
    cam.rotation = glm::quat(glm::radians(c.eulerDegrees));
    cam.viewport = c.viewport;
    return cam;
}

void ExpectNear(glm::vec3 a, glm::vec3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

}  // namespace

TEST(CameraView, WorldScreenWorldRoundTripsAndRaysPassThroughThePoint) {
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(c.name);
        CameraView cam = Make(c);
        // The z of each offset is the distance in front of the camera, as the camera looks along
        // its own +z.
        const glm::vec3 offsets[] = {{0, 0, 10}, {1.5f, -2, 8}, {-3, 2.5f, 4}, {0.2f, 0.1f, 30}};
        for (glm::vec3 o : offsets) {
            // Points placed in front of the camera in its own frame.
            glm::vec3 world = cam.position + cam.rotation * o;
            glm::vec3 screen = cam.WorldToScreenPoint(world);
            // Screen z is the depth in world units along the view direction, not a 0 to 1 depth
            // value. ScreenToWorldPoint needs it to find the way back.
            EXPECT_NEAR(screen.z, o.z, 1e-3f);
            ExpectNear(cam.ScreenToWorldPoint(screen), world, 2e-3f, "round trip");

            render::Ray ray = cam.ScreenPointToRay(screen);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            EXPECT_NEAR(cam.Depth(ray.origin), cam.nearClipPlane, 1e-3f);
            glm::vec3 toPoint = world - ray.origin;
            // With a direction of length one, the dot product is the distance along the ray to the
            // point nearest to world. That point equals world only if the ray passes through it.
            float along = glm::dot(toPoint, ray.direction);
            ExpectNear(ray.GetPoint(along), world, 2e-3f, "ray");
        }
    }
}

TEST(CameraView, ScreenPixelsAreMeasuredFromTheBottomLeft) {
    CameraView cam;  // orthographic size 5 at z -10, 540 x 960
    // 960 pixels cover 10 units, so one unit is 96 pixels: y = 5 lands at 480 + 5 * 96 = 960.
    ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {270, 480, 10}, 1e-3f, "centre");
    ExpectNear(cam.WorldToScreenPoint({0, 5, 0}), {270, 960, 10}, 1e-3f, "top edge");
    // Half the width is 5 * 540 / 960 = 2.8125 units, so this x falls on pixel 0. The depth is -1
    // - (-10) = 9.
    ExpectNear(cam.WorldToScreenPoint({-2.8125f, -5, -1}), {0, 0, 9}, 1e-3f, "bottom-left, in front");

    cam.orthographic = false;
    cam.fieldOfView = 90.0f;
    // At depth 10 the half height is 10 units: y = 10 lands on the top row.
    ExpectNear(cam.WorldToScreenPoint({0, 10, 0}), {270, 960, 10}, 1e-2f, "perspective top");
    // At 90 degrees the half height equals the depth, so row 0 at depth 5 is y = -5, and z is -10
    // + 5 = -5.
    ExpectNear(cam.ScreenToWorldPoint({270, 0, 5}), {0, -5, -5}, 1e-3f, "perspective bottom at depth 5");
}

TEST(CameraView, MatricesAgreeWithPointConversion) {
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(c.name);
        CameraView cam = Make(c);
        glm::vec3 world = cam.position + cam.rotation * glm::vec3(1, -1, 7);
        glm::vec4 eye = cam.ViewMatrix() * glm::vec4(world, 1.0f);
        EXPECT_NEAR(-eye.z, 7.0f, 1e-3f);  // GL eye space looks down -z
        glm::vec4 clip = cam.ViewProjection() * glm::vec4(world, 1.0f);
        glm::vec3 viaClip = cam.ClipToScreen(clip);
        glm::vec3 direct = cam.WorldToScreenPoint(world);
        // Only x and y are compared between the two paths; z is left unchecked here.
        EXPECT_NEAR(viaClip.x, direct.x, 1e-2f);
        EXPECT_NEAR(viaClip.y, direct.y, 1e-2f);
    }
}
