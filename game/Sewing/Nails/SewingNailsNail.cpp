/*
 * Reads the nail's position from its transform on each call, so movement shows immediately.
 */
#include "game/Sewing/Nails/SewingNailsNail.h"

#include "platform/engine/Scene/Transform.h"

namespace PointNumbers {

glm::vec3 SewingNailsNail::Position() const { return transform().position(); }

}  // namespace PointNumbers
