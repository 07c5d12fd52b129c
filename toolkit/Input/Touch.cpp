/*
 * Starts a pointer with equal start and current positions, so its first delta is measured from
 * where it was first seen.
 */
#include "toolkit/Input/Touch.h"

namespace KestruneTools {

Touch::Touch(int id_, glm::vec2 screenCoo, glm::vec3 startWorldCoo_)
    : id(id_), startWorldCoo(startWorldCoo_), startScreenCoo(screenCoo), currScreenCoo(screenCoo) {}

void Touch::ChangeCurrScreenCoo(glm::vec2 curr) {
    deltaScreenCoo = curr - currScreenCoo;
    currScreenCoo = curr;
}

}  // namespace KestruneTools
