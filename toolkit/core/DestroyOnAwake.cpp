/*
 * On waking, asks the engine to destroy the whole owning object, not only this component.
 */
#include "toolkit/core/DestroyOnAwake.h"

namespace KestruneTools {

void DestroyOnAwake::Awake() { engine::Destroy(&gameObject()); }

}  // namespace KestruneTools
