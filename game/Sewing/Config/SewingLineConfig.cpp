/*
 * Narrows the shared line config on each call, keeping no pointer of its own.
 */
#include "game/Sewing/Config/SewingLineConfig.h"

namespace Sewing {

SewingLineConfig* SewingLineConfig::instance() { return dynamic_cast<SewingLineConfig*>(Line::LineConfig::instance()); }

}  // namespace Sewing
