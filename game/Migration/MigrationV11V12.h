/*
 * Adds nothing of its own for two new components and gives a fixed value for one new ClosetInfo
 * field.
 */
#pragma once
// The game's step from data version 11 to 12.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV11V12Base.h"

namespace Sewing {

class MigrationV11V12 : public KestruneTools::ECSGame::DataMigration::MigrationV11V12Base {
public:
    MigrationV11V12() = default;

protected:
    // An empty body means the game does no work when the component type appears: neither the old
    // nor the new world is touched here.
    void OnComponent_BonusLevelIndexTag_Added(const KestruneTools::ECSGame::SerializedStructMetaData&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    void OnComponent_BonusLevelPriority_Added(const KestruneTools::ECSGame::SerializedStructMetaData&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    // Returns 0 for every entity, without looking at its old data.
    std::int32_t OnField_Int32_lastPlayedToyHashcode_Added_In_ClosetInfo(const KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override { return 0; }
};

}  // namespace Sewing
