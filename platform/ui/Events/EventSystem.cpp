/*
 * Turns the frame's touches and mouse state into handler calls on scene objects. Process runs
 * RouteAll at most once per frame number; that serves the selected object, then the fingers, then
 * the mouse, each pointer through ProcessPointer. There one raycast is stored in the pointer's
 * data, and the press, release, hover and drag steps all work from it. The data stays in pointers_
 * between frames, which is how a release finds its press. Handlers run in the middle of these
 * steps and may change the selection or disable the system, so selecting_, processing_ and
 * clearPending_ control re-entry and delay the clearing of pointers_.
 */
#include "platform/ui/Events/EventSystem.h"

#include "platform/engine/Input/Input.h"
#include "platform/engine/Time/Time.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Events/EventInterfaces.h"
#include "platform/ui/Events/ExecuteEvents.h"
#include "platform/ui/Core/Graphic.h"

#include <algorithm>

namespace ui {
namespace {

// Kept in the order of enabling, so the back is the current system. The function-local static is
// built on first use, whatever the order of static initialisation.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}

// Inside the convex quad (either winding), edges included.
bool InQuad(const glm::vec2 (&q)[4], glm::vec2 p) {
    // The cross product's sign tells on which side of an edge the point lies; inside, all four
    // agree. For (0,0) (0,2) (2,2) (2,0), the point (1,1) gives -2 four times, while (3,1) gives
    // -6, -2, then +2 and is rejected. Zero sets neither flag, which is what includes the edges.
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a = q[i], b = q[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 0) pos = true;
        if (cross < 0) neg = true;
        if (pos && neg) return false;
    }
    return true;
}

// Both lists are walked backwards so that the first hit is the top-most. `f` returns true to go on
// to the next hit and false to stop. It must not change a canvas's elements, since the walk holds
// iterators into them.
template <class F>
void ForEachHit(glm::vec2 p, F&& f) {
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        const auto& elements = canvas->elements();
        for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            if (!e->blocksRaycasts || !e->graphic->raycastTarget) continue;
            if (e->clipped && !e->clip.Contains(p)) continue;
            if (!InQuad(e->quad, p)) continue;
            if (!f(*canvas, *e)) return;
        }
    }
}

}  // namespace

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() {
    // Erasing first keeps one entry per system and moves a re-enabled one to the back, where
    // current() finds it.
    std::erase(Systems(), this);
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    // Pointers that were down are let go of without events; nothing stays pressed or hovered.
    // A handler may disable the system while it routes: the pointers go once routing is over.
    if (processing_) clearPending_ = true;
    else pointers_.clear();
}

// Does nothing if OnDisable already took the entry out; the static list must not keep a pointer to
// a destroyed system.
void EventSystem::OnDestroy() { std::erase(Systems(), this); }

void EventSystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    int order = 0;
    ForEachHit(screenPoint, [&](Canvas& canvas, const Canvas::Element& e) {
        RaycastResult r;
        r.gameObject = &e.graphic->gameObject();
        r.graphic = e.graphic;
        r.canvas = &canvas;
        r.screenPosition = screenPoint;
        r.order = order++;
        out.push_back(std::move(r));
        return true;
    });
}

RaycastResult EventSystem::RaycastFirst(glm::vec2 screenPoint) {
    // Stays default when nothing is hit, so isValid() is false.
    RaycastResult r;
    ForEachHit(screenPoint, [&](Canvas& canvas, const Canvas::Element& e) {
        r.gameObject = &e.graphic->gameObject();
        r.graphic = e.graphic;
        r.canvas = &canvas;
        r.screenPosition = screenPoint;
        return false;
    });
    return r;
}

// Reads what the last routing stored and casts no new ray; an untracked pointer id gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* d = GetPointerData(pointerId);
    return d && d->pointerEnter;
}

// The address stays good until this pointer's entry is erased, because std::map does not move its
// nodes.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(engine::SceneObject* object) {
    // A select or deselect handler that calls back in here ends at this line, so changes cannot
    // nest.
    if (selecting_) return;
    if (selected_.get() == object) return;
    selecting_ = true;
    BaseEventData e;
    e.eventSystem = this;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.OnDeselect(e); });
    // Assigned between the two events: OnDeselect handlers still read the old object from
    // currentSelectedGameObject(), OnSelect handlers the new one. A null object only deselects.
    selected_ = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(e); });
    selecting_ = false;
}

// Compares the nearest select handler, not the hit itself, so pressing a child of the selected
// object keeps the selection. A press on nothing gives null and clears it. Nothing new is selected
// here.
void EventSystem::DeselectIfSelectionChanged(engine::SceneObject* pressed) {
    engine::SceneObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    const int frame = engine::Time::frameCount();
    // A direct call and the Update of the same frame route the input only once.
    if (processedFrame_ == frame) return;
    processedFrame_ = frame;
    // While this is set, OnDisable leaves pointers_ alone, because the routing below holds
    // references into it.
    processing_ = true;
    RouteAll();
    processing_ = false;
    if (clearPending_) {
        clearPending_ = false;
        pointers_.clear();
    }
}

void EventSystem::RouteAll() {
    if (engine::SceneObject* sel = selected_.get()) {
        BaseEventData e;
        e.eventSystem = this;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(e); });
    }

    // Fingers.
    const int touches = engine::Input::touchCount();
    for (int i = 0; i < touches; ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        const bool pressed = t.phase == engine::TouchPhase::Began;
        const bool released = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        // Finds the entry from earlier frames or makes a new one; a new one starts at the touch's
        // own position, so its first delta is zero.
        auto [it, added] = pointers_.try_emplace(t.fingerId);
        if (added) {
            it->second.pointerId = t.fingerId;
            it->second.position = t.position;
        }
        ProcessPointer(it->second, t.position, pressed, released, false, {0, 0});
        if (!isActiveAndEnabled()) return;  // a handler switched routing off
        // A later touch with the same id starts from fresh state. The mouse entry is not erased on
        // release, so its lastPress and clickTime carry over to the next press.
        if (released) pointers_.erase(t.fingerId);
    }
    // Fingers that vanished without an end (input reset) are dropped.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // Ids from 0 up are fingers; the test spares the mouse at -1. No up or exit event is sent
        // for a dropped finger.
        if (it->first >= 0 && !engine::Input::FindTouch(it->first)) it = pointers_.erase(it);
        else ++it;
    }
    // The mouse.
    auto [mouse, added] = pointers_.try_emplace(-1);
    if (added) {
        mouse->second.pointerId = -1;
        mouse->second.position = engine::Input::mousePosition();
    }
    ProcessPointer(mouse->second, engine::Input::mousePosition(), engine::Input::GetMouseButtonDown(0),
                   engine::Input::GetMouseButtonUp(0), true, engine::Input::mouseScrollDelta());
}

void EventSystem::ProcessPointer(PointerEventData& data, glm::vec2 position, bool pressed, bool released,
                                 bool isMouse, glm::vec2 scroll) {
    data.eventSystem = this;
    data.used = false;
    // Must come before position is overwritten: going from (100, 50) to (103, 50) gives (3, 0). A
    // press counts as no movement, however far it is from the last position.
    data.delta = pressed ? glm::vec2(0.0f) : position - data.position;
    data.position = position;
    data.scrollDelta = scroll;
    data.pointerCurrentRaycast = RaycastFirst(position);
    engine::SceneObject* over = data.pointerCurrentRaycast.gameObject.get();

    // Press goes before release, so a mouse button that went down and up within one frame still
    // makes a click.
    if (pressed) ProcessPress(data);
    if (released) ProcessRelease(data, isMouse);
    // The mouse hovers; a finger enters what it moves onto while it is down.
    if (isMouse || (!pressed && !released)) HandlePointerExitAndEnter(data, over);
    if (isMouse) {
        if (scroll.x != 0.0f || scroll.y != 0.0f)
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
    }
    // A release has already ended the drag and cleared pointerDrag.
    if (!released) ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data) {
    engine::SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
    data.eligibleForClick = true;
    data.delta = {0.0f, 0.0f};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = data.pointerCurrentRaycast.canvas ? data.pointerCurrentRaycast.canvas->eventCamera() : nullptr;

    // Done before the down event, so a handler that selects its own object in OnPointerDown is not
    // deselected again by the same press.
    DeselectIfSelectionChanged(over);
    // Enter is sent before down; for a finger this is where it enters.
    if (data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);

    engine::SceneObject* pressHandler =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles only clicks still becomes the pressed object, which ProcessRelease
    // needs to send the click.
    if (!pressHandler) pressHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float now = engine::Time::unscaledTime();
    // Presses on the same handler less than 0.3 seconds apart add up: presses at 1.0, 1.2 and 1.6
    // count 1, 2 and 1, as the last gap is 0.4.
    if (pressHandler && pressHandler == data.lastPress.get() && now - data.clickTime < 0.3f) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    // Set after the down event, so OnPointerDown handlers do not yet see this press in
    // pointerPress or clickCount.
    data.pointerPress = pressHandler;
    data.rawPointerPress = over;
    // Found at the press, before any movement. useDragThreshold was reset above, so an initialise
    // handler can turn it off for this press.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (engine::SceneObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// The order is up, click, drop, end drag. After a drag took the press over, pointerPress is null
// and no second up is sent.
void EventSystem::ProcessRelease(PointerEventData& data, bool isMouse) {
    engine::SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
    engine::SceneObject* press = data.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Searched from the object under the release, so letting go over a child of the pressed object
    // still clicks it.
    engine::SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (press && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    engine::SceneObject* drag = data.pointerDrag.get();
    if (drag && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    data.eligibleForClick = false;
    // Saved before pointerPress is cleared; the next press compares against it to count clicks.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // dragging and pointerDrag are cleared only after this, so drop and end-drag handlers can both
    // read them.
    if (drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (!isMouse) HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    engine::SceneObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        // Measured from the press, not the last frame, so slow movement adds up.
        const glm::vec2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
        // Squares avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and starts the
        // drag; (6, 7) gives 85 and does not.
        if (!data.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // Set after OnBeginDrag; the first OnDrag follows in the same call.
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // The drag takes the press over: the pressed object is let go without a click.
    if (data.pointerPress.get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, engine::SceneObject* newEnter) {
    engine::SceneObject* old = data.pointerEnter.get();
    // Two nulls pass this test, so entries left in hovered are still cleared below.
    if (old == newEnter && newEnter) return;
    // Objects that stop being hovered: from the old object up to (not including) the common parent.
    const engine::Transform* common = nullptr;
    // Climbs from the old object to its first ancestor that also holds the new one. Moving from
    // Panel/A/Icon to Panel/B exits Icon and A and enters B; Panel gets neither event.
    if (old && newEnter) {
        for (const engine::Transform* t = &old->transform(); t && !common; t = t->parent())
            if (newEnter->transform().IsChildOf(*t)) common = t;
    }
    if (!newEnter || !old) {
        // Walks the recorded list, not the parent links, so objects reparented since their enter
        // still get an exit.
        for (auto it = data.hovered.rbegin(); it != data.hovered.rend(); ++it)
            ExecuteEvents::Execute<IPointerExitHandler>(it->get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    } else {
        for (const engine::Transform* t = &old->transform(); t && t != common; t = t->parent()) {
            engine::SceneObject* o = &const_cast<engine::Transform*>(t)->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            std::erase_if(data.hovered, [o](const engine::Ref<engine::SceneObject>& r) { return r.get() == o || !r; });
        }
    }
    // Exit handlers above still saw the old object here; enter handlers below see the new one.
    data.pointerEnter = newEnter;
    data.enterEventCamera = data.pointerCurrentRaycast.canvas ? data.pointerCurrentRaycast.canvas->eventCamera() : nullptr;
    for (engine::Transform* t = &newEnter->transform(); t && t != common; t = t->parent()) {
        engine::SceneObject* o = &t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        // Recorded even if the object has no enter handler, since it may have an exit handler.
        data.hovered.emplace_back(o);
    }
}

}  // namespace ui
