/*
 * Links the handlers of the 3 to 4 step to their registered names: one for a new component, one
 * for a new buffer and one for a dropped float field. Building a concrete step runs this base
 * constructor first, which stores the wrappers; an override runs when its wrapper is called. The
 * name string and the method name are separate texts, so a rename has to change both.
 */
#pragma once
// Generated step base for data version 3 to 4: it declares one method per schema difference
// between the two stored schemas and registers each under its exact name.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"

#include <cstdint>

namespace KestruneTools::ECSGame::DataMigration {

class MigrationV3V4Base : public Migration {
protected:
    MigrationV3V4Base() {
        RegisterMethod("OnComponent_ClosetInfo_Added", TypeAdded([this](const SerializedStructMetaData& m, UnversionedWorldData& o, UnversionedWorldData& w) { OnComponent_ClosetInfo_Added(m, o, w); }));
        RegisterMethod("OnBuffer_ToyInfo_Added", TypeAdded([this](const SerializedStructMetaData& m, UnversionedWorldData& o, UnversionedWorldData& w) { OnBuffer_ToyInfo_Added(m, o, w); }));
        // A removed field has no result to return. Its old number comes in as v, ahead of the
        // maps, entities and worlds.
        RegisterMethod("OnField_Single_lastShownTime_Removed_In_RateUsData", FieldRemoved<float>([this](float v, const FieldMap& oo, FieldMap& no, UnversionedEntity& oe, UnversionedEntity& ne,
                                       UnversionedWorldData& ow, UnversionedWorldData& nw) { OnField_Single_lastShownTime_Removed_In_RateUsData(v, oo, no, oe, ne, ow, nw); }));
    }

    virtual void OnComponent_ClosetInfo_Added(const SerializedStructMetaData& meta, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnBuffer_ToyInfo_Added(const SerializedStructMetaData& meta, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnField_Single_lastShownTime_Removed_In_RateUsData(float oldValue, const FieldMap& old_RateUsData_lastShownTime_owner, FieldMap& new_RateUsData_lastShownTime_owner, UnversionedEntity& oldEntity, UnversionedEntity& newEntity, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
};

}  // namespace KestruneTools::ECSGame::DataMigration
