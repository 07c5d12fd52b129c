#pragma once
// Generated step base for data version 10 to 11: it declares one method per schema difference
// between the two stored schemas and registers each under its exact name.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"

#include <cstdint>

namespace KestruneTools::ECSGame::DataMigration {

class MigrationV10V11Base : public Migration {
protected:
    MigrationV10V11Base() {
        RegisterMethod("OnField_Boolean_shownAvailable_Added_In_BrodixSkin", FieldAdded<bool>([this](const FieldMap& oo, FieldMap& no, UnversionedEntity& oe, UnversionedEntity& ne,
                                       UnversionedWorldData& ow, UnversionedWorldData& nw) { return OnField_Boolean_shownAvailable_Added_In_BrodixSkin(oo, no, oe, ne, ow, nw); }));
    }

    virtual bool OnField_Boolean_shownAvailable_Added_In_BrodixSkin(const FieldMap& old_BrodixSkin_shownAvailable_owner, FieldMap& new_BrodixSkin_shownAvailable_owner, UnversionedEntity& oldEntity, UnversionedEntity& newEntity, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
};

}  // namespace KestruneTools::ECSGame::DataMigration
