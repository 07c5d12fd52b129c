/*
 * Answers the one question this step overrides: the value for a Boolean field added to BrodixSkin.
 */
#pragma once
// The game's step from data version 10 to 11.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV10V11Base.h"

namespace Sewing {

class MigrationV10V11 : public KestruneTools::ECSGame::DataMigration::MigrationV10V11Base {
public:
    MigrationV10V11() = default;

protected:
    // The constant false depends on neither the field maps nor the entities, so every skin gets
    // the same answer.
    bool OnField_Boolean_shownAvailable_Added_In_BrodixSkin(const KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::FieldMap&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedEntity&, KestruneTools::ECSGame::UnversionedWorldData&, KestruneTools::ECSGame::UnversionedWorldData&) override { return false; }
};

}  // namespace Sewing
