#pragma once
// The interface demo (the executable's --ui-demo): a window with a title, a sound toggle, a
// tab view of three tabs, a scroll view of 30 cells and a Play button, built from the
// templates "ui/UiDemo" and "ui/DemoCell", with the event system that routes touches to it.
// Everything it makes belongs to the active scene.
namespace engine {
class SceneObject;
}

namespace Brodix {

class UiDemo {
public:
    static constexpr int kCells = 30;
    // The demo's root canvas object; null (logged) when a template is missing.
    static engine::SceneObject* Build();
};

}  // namespace Brodix
