/*
 * Connects three schema differences of the 11 to 12 step to name strings, so each handler is
 * reached through a registered wrapper. The constructor stores lambdas that capture this, and a
 * later call goes through virtual dispatch into the override of the concrete step. Two handlers
 * answer a new component type and return nothing, while the third returns an integer for a new
 * field.
 */
#pragma once
// Generated step base for data version 11 to 12: it declares one method per schema difference
// between the two stored schemas and registers each under its exact name.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"

#include <cstdint>

namespace KestruneTools::ECSGame::DataMigration {

class MigrationV11V12Base : public Migration {
protected:
    MigrationV11V12Base() {
        RegisterMethod("OnComponent_BonusLevelIndexTag_Added", TypeAdded([this](const SerializedStructMetaData& m, UnversionedWorldData& o, UnversionedWorldData& w) { OnComponent_BonusLevelIndexTag_Added(m, o, w); }));
        RegisterMethod("OnComponent_BonusLevelPriority_Added", TypeAdded([this](const SerializedStructMetaData& m, UnversionedWorldData& o, UnversionedWorldData& w) { OnComponent_BonusLevelPriority_Added(m, o, w); }));
        // The return in this lambda hands the override's number back through the wrapper, whose
        // std::int32_t argument has to agree with the method's return type.
        RegisterMethod("OnField_Int32_lastPlayedToyHashcode_Added_In_ClosetInfo", FieldAdded<std::int32_t>([this](const FieldMap& oo, FieldMap& no, UnversionedEntity& oe, UnversionedEntity& ne,
                                       UnversionedWorldData& ow, UnversionedWorldData& nw) { return OnField_Int32_lastPlayedToyHashcode_Added_In_ClosetInfo(oo, no, oe, ne, ow, nw); }));
    }

    virtual void OnComponent_BonusLevelIndexTag_Added(const SerializedStructMetaData& meta, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnComponent_BonusLevelPriority_Added(const SerializedStructMetaData& meta, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual std::int32_t OnField_Int32_lastPlayedToyHashcode_Added_In_ClosetInfo(const FieldMap& old_ClosetInfo_lastPlayedToyHashcode_owner, FieldMap& new_ClosetInfo_lastPlayedToyHashcode_owner, UnversionedEntity& oldEntity, UnversionedEntity& newEntity, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
};

}  // namespace KestruneTools::ECSGame::DataMigration
