#pragma once
// Routes pointers to the canvas UI. Each frame (in its Update) it reads engine::Input (the
// mouse as pointer -1 with button 0, fingers by id; scripted and injected input arrive the
// same way), raycasts every pointer and sends, to the top-most hit or the nearest parent that
// handles them: pointer enter / exit (the mouse hovers; a finger enters at its press and
// exits at its release), down, up, click (a press and release on the same handler, unless a
// drag took the press over), initialise-potential-drag, begin drag (after the pointer moved
// pixelDragThreshold pixels from its press), drag, end drag, drop, and scroll (mouse wheel).
// The press also moves the selection (SetSelectedGameObject) off any object that the press
// did not land on; the selected object gets update-selected every frame.
//
// A disabled event system routes nothing. The system of a scene is current() (the last one
// enabled). Raycasts go over root canvases from the highest sortingOrder down and, within a
// canvas, from the last drawn graphic back: graphics with raycastTarget whose canvas groups
// block raycasts and whose masks contain the point.
//
// Game code asks IsPointerOverGameObject(id) (the pointer is over a UI object now) or
// IsPointOverUI(point) (a raycast now) before taking a finger: a touch "outside all UI" hits
// no raycast target.
#include "platform/engine/Scene/Component.h"
#include "platform/ui/Events/PointerEventData.h"

#include <boost/describe/class.hpp>

#include <map>
#include <vector>

namespace ui {

class EventSystem : public engine::Component {
public:
    // Values of the template.
    int pixelDragThreshold = 10;

    static EventSystem* current();

    // Every hit under the point, top-most first (clears `out` first).
    static void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& out);
    // The top-most hit; invalid when none.
    static RaycastResult RaycastFirst(glm::vec2 screenPoint);
    static bool IsPointOverUI(glm::vec2 screenPoint) { return RaycastFirst(screenPoint).isValid(); }
    // The pointer (mouse -1, finger id) is over a UI object as of this frame's routing.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The state of a pointer the system tracks; null when it has none.
    const PointerEventData* GetPointerData(int pointerId) const;

    engine::SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old object and select to the new one; ignored while a selection
    // change is being sent.
    void SetSelectedGameObject(engine::SceneObject* object);

    // Routes the pointers of this frame (what Update does; tests may call it directly).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override { Process(); }

private:
    void RouteAll();
    void ProcessPointer(PointerEventData& data, glm::vec2 position, bool pressed, bool released, bool isMouse,
                        glm::vec2 scroll);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool isMouse);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, engine::SceneObject* newEnter);
    void DeselectIfSelectionChanged(engine::SceneObject* pressed);

    std::map<int, PointerEventData> pointers_;
    engine::Ref<engine::SceneObject> selected_;
    bool selecting_ = false;
    bool processing_ = false;
    bool clearPending_ = false;
    int processedFrame_ = -1;

    BOOST_DESCRIBE_CLASS(EventSystem, (engine::Component), (pixelDragThreshold), (), ())
};

}  // namespace ui
