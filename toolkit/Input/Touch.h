#pragma once
// One pointer that the TouchesManager tracks: a finger by its id, or the mouse as -1, with
// where it was first seen (on screen and in the world) and where it is now. A tracked pointer
// is replaced, never reused, when its finger is tracked anew, so a caller that keeps one (a
// shared pointer from the manager's list) sees it frozen at its last update.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace KestruneTools {

class Touch {
public:
    Touch(int id, glm::vec2 screenCoo, glm::vec3 startWorldCoo);

    int id = 0;                       // finger id, -1 for the mouse
    glm::vec3 startWorldCoo{0.0f};    // world point under it when first seen (world camera, depth 0)
    glm::vec2 startScreenCoo{0.0f};   // screen pixels when first seen
    glm::vec2 deltaScreenCoo{0.0f};   // change of currScreenCoo at its last update
    glm::vec2 currScreenCoo{0.0f};    // screen pixels now
    bool exists = false;              // seen in the current update

    // deltaScreenCoo = curr - currScreenCoo; currScreenCoo = curr.
    void ChangeCurrScreenCoo(glm::vec2 curr);
};

}  // namespace KestruneTools
