/*
 * Holds the game's answers for the step with the most overrides: skins and tips appear, and
 * ClosetInfo and ToyInfo change their fields. The hooks for added types are empty, those for added
 * fields return constants, and those for removed fields ignore the old value. No hook reads or
 * writes either world, so the order in which they run makes no difference to their results.
 */
#pragma once
// The game's step from data version 8 to 9.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV8V9Base.h"

namespace Sewing {

class MigrationV8V9 : public KestruneTools::ECSGame::DataMigration::MigrationV8V9Base {
public:
    MigrationV8V9() = default;

protected:
    // This hook and the five after it receive both worlds but leave them as they are. Starting
    // data for one of these types, if a migrated save should have it, would be written in its
    // hook.
    void OnComponent_CupboardSkin_Added(const KestruneTools::ECSGame::SerializedStructMetaData&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    void OnComponent_LineSkin_Added(const KestruneTools::ECSGame::SerializedStructMetaData&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    void OnComponent_NeedleSkin_Added(const KestruneTools::ECSGame::SerializedStructMetaData&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    void OnComponent_BrodixSkinsData_Added(const KestruneTools::ECSGame::SerializedStructMetaData&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    void OnComponent_TipsCount_Added(const KestruneTools::ECSGame::SerializedStructMetaData&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    void OnBuffer_BrodixSkin_Added(const KestruneTools::ECSGame::SerializedStructMetaData&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    // The count starts at 0 for every closet. It is not worked out from maxOpenedToy, whose old
    // value reaches the next hook and is dropped there.
    std::int32_t OnField_Int32_openedToysCount_Added_In_ClosetInfo(const KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override { return 0; }
    void OnField_Int32_maxOpenedToy_Removed_In_ClosetInfo(std::int32_t, const KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    // Every ToyInfo entry gets true, whatever the old save held. This is the one added field here
    // whose answer differs from the type's zero value, so leaving the override out could change
    // the result.
    bool OnField_Boolean_isLocked_Added_In_ToyInfo(const KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override { return true; }
    // The angle, x and y of a toy are dropped in three separate hooks. Code that wanted to carry a
    // placement over would have to gather the values across these calls.
    void OnField_Single_angle_Removed_In_ToyInfo(float, const KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    void OnField_Single_x_Removed_In_ToyInfo(float, const KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
    void OnField_Single_y_Removed_In_ToyInfo(float, const KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override {}
};

}  // namespace Sewing
