#pragma once
// A canvas: the top of a UI tree, drawn over the world cameras. Its object's RectTransform is
// sized to the screen (or to its camera's viewport) divided by the scale factor, so the tree
// is laid out in reference units and drawn in pixels; world space of a canvas tree is screen
// pixels (origin bottom-left, y up).
//
// Scaling rule (scaleWithScreenSize): with the screen w x h and the reference resolution
// rw x rh (1080 x 1920 portrait by default), the scale factor is
//     2 ^ ((1 - m) * log2(w / rw) + m * log2(h / rh)),  m = matchWidthOrHeight in [0, 1]
// so m = 0 keeps the reference width (the canvas is rw units wide), m = 1 keeps the reference
// height (rh units tall), and values between blend the two logarithmically. m defaults to 1:
// a 1125 x 2436 phone gets a canvas 1920 units tall. Without scaleWithScreenSize the factor is
// `scaleFactor` as set.
//
// Root canvases (no canvas above them) draw in ascending sortingOrder, each tree in hierarchy
// order; a canvas below another is part of its root's tree. Only root canvases size their
// rectangle. Each canvas keeps the list of its visible graphics (with their world matrices,
// group alpha, clip rectangle and raycast flags) built once per frame before drawing and
// before the first raycast of a frame, with the dirty layouts rebuilt first;
// ForceUpdateCanvases rebuilds it now (after moving things inside one frame).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/Core/Rect.h"
#include "platform/ui/Core/RectTransform.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <glm/mat4x4.hpp>

#include <vector>

namespace ui {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
BOOST_DESCRIBE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera)

class Canvas : public engine::Component {
public:
    // Values of the template.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    engine::Ref<render::Camera> worldCamera;  // ScreenSpaceCamera: covers this camera's viewport
    int sortingOrder = 0;
    bool scaleWithScreenSize = true;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 1.0f;
    float scaleFactor = 1.0f;  // used as it stands without scaleWithScreenSize

    // One visible graphic of the tree, as the last rebuild found it.
    struct Element {
        Graphic* graphic = nullptr;
        glm::mat4 world{1.0f};     // local to screen pixels
        Rect rect;                 // its rectangle, local
        glm::vec2 quad[4];         // its rectangle's corners on the screen (BL, TL, TR, BR)
        float alpha = 1.0f;        // canvas groups above it, multiplied
        bool interactable = true;  // every canvas group above allows interaction
        bool blocksRaycasts = true;
        bool drawn = true;         // false for the graphic of a mask that hides it
        bool clipped = false;      // a mask above it clips it to `clip`
        Rect clip;                 // screen pixels
    };

    // The factor for a screen (the rule above); 1 for a screen or reference of no size.
    static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float match);
    float currentScaleFactor() const;
    // The screen area the canvas covers (pixels, origin bottom-left).
    Rect pixelRect() const;
    // The size of its rectangle in canvas units.
    glm::vec2 canvasSize() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The root canvas of the nearest canvas on `t` or above it; null when none.
    static Canvas* GetRootCanvas(const engine::Transform& t);
    // The camera events on this canvas report: worldCamera in ScreenSpaceCamera mode, else null.
    render::Camera* eventCamera() const;

    // Enabled root canvases on active objects, ascending sortingOrder (stable by age).
    static std::vector<Canvas*> RootCanvases();
    // Lays out and rebuilds every root canvas's elements now.
    static void ForceUpdateCanvases();

    // Visible graphics in drawing order (rebuilt at most once a frame unless forced).
    const std::vector<Element>& elements();
    void Rebuild();

    // Sizes `rect` (its own RectTransform) to the covered screen area.
    void DriveRect(RectTransform& rect) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Visit(engine::SceneObject& object, const glm::mat4& parentWorld, const Rect& parentRect, float alpha,
               bool interactable, bool blocks, bool clipped, Rect clip);

    std::vector<Element> elements_;
    // The scale factor for the inputs it was last worked out from.
    mutable glm::vec2 scaleScreen_{-1.0f}, scaleReference_{-1.0f};
    mutable float scaleMatch_ = -1.0f, scale_ = 1.0f;
    int builtFrame_ = -1;
    long long order_ = 0;  // when it was enabled, for stable sorting

    BOOST_DESCRIBE_CLASS(Canvas, (engine::Component),
                         (renderMode, worldCamera, sortingOrder, scaleWithScreenSize, referenceResolution,
                          matchWidthOrHeight, scaleFactor),
                         (), ())
};

}  // namespace ui
