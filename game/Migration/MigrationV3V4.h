/*
 * Leaves all three of its hooks empty: the step adds no content for the new component and buffer,
 * and drops the one removed field.
 */
#pragma once
// The game's step from data version 3 to 4.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV3V4Base.h"

namespace Sewing {

class MigrationV3V4 : public KestruneTools::ECSGame::DataMigration::MigrationV3V4Base {
public:
    MigrationV3V4() = default;

protected:
    void OnComponent_ClosetInfo_Added(const KestruneTools::ECSGame::SerializedStructMetaData&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    void OnBuffer_ToyInfo_Added(const KestruneTools::ECSGame::SerializedStructMetaData&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    // The unnamed float is the removed field's old value. Ignoring it discards it; a later need
    // for it would have to be met here, where the new entity is also at hand.
    void OnField_Single_lastShownTime_Removed_In_RateUsData(float, const KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
};

}  // namespace Sewing
