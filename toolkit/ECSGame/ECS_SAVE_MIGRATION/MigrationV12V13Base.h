#pragma once
// Generated step base for data version 12 to 13: it declares one method per schema difference
// between the two stored schemas and registers each under its exact name.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"

#include <cstdint>

namespace KestruneTools::ECSGame::DataMigration {

class MigrationV12V13Base : public Migration {
protected:
    MigrationV12V13Base() {
        RegisterMethod("OnComponent_HandSkin_Added", TypeAdded([this](const SerializedStructMetaData& m, UnversionedWorldData& o, UnversionedWorldData& w) { OnComponent_HandSkin_Added(m, o, w); }));
    }

    virtual void OnComponent_HandSkin_Added(const SerializedStructMetaData& meta, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
};

}  // namespace KestruneTools::ECSGame::DataMigration
