/*
 * Copies the camera's whole rotation each frame, rather than aiming at its position.
 */
#include "toolkit/HcUtils/Cameras/BillboardCameraAligned.h"

namespace HcUtils {

void BillboardCameraAligned::Update() {
    if (render::Camera* c = Camera()) transform().SetRotation(c->transform().rotation());
}

}  // namespace HcUtils
