/*
 * Gives money skins a config type of their own, adding no fields.
 */
#pragma once
#include "toolkit/ECSGame/SkinViewConfig.h"

namespace KestruneTools::ECSGame {

struct MoneySkinViewConfig : SkinViewConfig {};

}  // namespace KestruneTools::ECSGame
