#pragma once
// The game's saved records through every data version: each record, field and enum with the
// first and last version that had it. The schema of a version lists the records it had in
// declaration order (the game's records first, then the framework's), and the enums that its
// records' fields use.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"

namespace SchemaGen {

constexpr int kFirstVersion = 1;
constexpr int kLastVersion = 13;

KestruneTools::ECSGame::WorldMetaData SchemaOfVersion(int version);

}  // namespace SchemaGen
