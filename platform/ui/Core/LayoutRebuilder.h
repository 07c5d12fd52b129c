#pragma once
// Runs the layouts of a subtree: layout groups and content size fitters, as on the phone:
// sizes along x asked children first, x placed from the top down (a fitter before the group
// on the same object), then the same along y. Layout fields are plain values that templates,
// animations and code write directly, so a canvas counts every layout in its tree as dirty
// and rebuilds them once each time it is rebuilt (once a frame, before drawing);
// ForceRebuildLayoutImmediate does it at once for code that reads child rectangles right
// after changing them.
#include "platform/engine/Scene/Transform.h"

namespace ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void RebuildLayouts(engine::Transform& root);
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Layouts run on every canvas rebuild; kept for code written against the phone's API.
    static void MarkLayoutForRebuild(RectTransform&) {}
};

}  // namespace ui
