/*
 * Ticks DurableProcess records with the base template's step, adding nothing of its own.
 */
#pragma once
#include "toolkit/ECSGame/AbstractDurableProcessSystem.h"
#include "toolkit/ECSGame/DurableProcess.h"

namespace KestruneTools::ECSGame {

class DurableProcessSystem : public AbstractDurableProcessSystem<DurableProcess> {};

}  // namespace KestruneTools::ECSGame
