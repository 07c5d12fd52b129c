/*
 * Requests its own object's destruction from Awake, without any condition.
 */
#include "toolkit/core/Scene/DestroyOnAwake.h"

namespace KestruneTools {

void DestroyOnAwake::Awake() { engine::Destroy(&gameObject()); }

}  // namespace KestruneTools
