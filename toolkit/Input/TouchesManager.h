#pragma once
// Keeps, frame by frame, the list of pointers that are down: each finger by its id, or the
// mouse (button 0, pointer -1) when no finger is down. Created on first use and kept for the
// run (ComponentSingleton); the game hands it the camera that places pointers in the world.
//   TouchesManager::instance().worldCamera = &levelCamera;
//   for (auto& t : TouchesManager::instance().touches) ...
//
// Each Update (UpdateTouches): with input disabled the list is empty. Otherwise every pointer
// the engine reports (fingers in the engine's order, or the held mouse) is brought up to date,
// and a pointer not tracked yet is added (raising onInputDown). When any tracked pointer was
// not reported, the whole list is emptied: pointers still down come back at the next update as
// new pointers with new start positions and a new onInputDown. So the list only ever holds
// pointers seen together without a gap.
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Camera.h"
#include "toolkit/Input/Touch.h"
#include "toolkit/core/Scene/ComponentSingleton.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

namespace KestruneTools {

class TouchesManager : public ComponentSingleton<TouchesManager> {
public:
    // Set by the game; when absent before the first frame, the main camera.
    engine::Ref<render::Camera> worldCamera;
    // Raised once for every pointer that starts being tracked (before it joins `touches`).
    engine::Event<> onInputDown;
    // The pointers seen in the last update.
    std::vector<std::shared_ptr<Touch>> touches;
    bool inputEnabled = true;

    // The first tracked pointer with that id; null when none.
    std::shared_ptr<Touch> GetTouch(int id) const;
    // Raises onInputDown, then tracks a new pointer whose world start is the world camera's
    // point under (x, y) at depth 0. Without any camera the world start is (x, y, 0), logged.
    std::shared_ptr<Touch> AddTouch(int id, glm::vec2 screenPos);
    // What Update runs (see above).
    void UpdateTouches();

protected:
    void Start() override;
    void Update() override { UpdateTouches(); }

private:
    void See(int id, glm::vec2 position);

    BOOST_DESCRIBE_CLASS(TouchesManager, (), (worldCamera, inputEnabled), (), ())
};

}  // namespace KestruneTools
