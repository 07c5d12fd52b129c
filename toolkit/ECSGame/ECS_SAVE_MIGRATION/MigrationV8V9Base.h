/*
 * Sets up the 8 to 9 step as a table of named handlers covering new components, one new buffer,
 * and fields that enter or leave ClosetInfo and ToyInfo. Each registration wraps a lambda in the
 * adapter for its kind of change, and the lambda forwards its arguments unchanged to the pure
 * virtual of the same name. The wrapper shapes differ: an added type gets its description and both
 * worlds, an added field must return a value, and a removed field receives the old value and
 * returns nothing.
 */
#pragma once
// Generated step base for data version 8 to 9: it declares one method per schema difference
// between the two stored schemas and registers each under its exact name.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"

#include <cstdint>

namespace KestruneTools::ECSGame::DataMigration {

// Every handler is pure virtual, so a concrete step that leaves out an override, or gets a
// signature slightly wrong, stays abstract and cannot be instantiated. Marking overrides with
// override makes the compiler point at the mismatch itself.
class MigrationV8V9Base : public Migration {
protected:
    // Only the lambdas are stored here; none may be invoked before the derived object is fully
    // constructed, because a virtual call made from this constructor would not reach the override.
    // Each lambda keeps a raw this, so the step has to outlive its wrappers, and a wrapper copied
    // elsewhere still calls this object.
    MigrationV8V9Base() {
        RegisterMethod("OnComponent_CupboardSkin_Added", TypeAdded([this](const SerializedStructMetaData& m, UnversionedWorldData& o, UnversionedWorldData& w) { OnComponent_CupboardSkin_Added(m, o, w); }));
        RegisterMethod("OnComponent_LineSkin_Added", TypeAdded([this](const SerializedStructMetaData& m, UnversionedWorldData& o, UnversionedWorldData& w) { OnComponent_LineSkin_Added(m, o, w); }));
        RegisterMethod("OnComponent_NeedleSkin_Added", TypeAdded([this](const SerializedStructMetaData& m, UnversionedWorldData& o, UnversionedWorldData& w) { OnComponent_NeedleSkin_Added(m, o, w); }));
        RegisterMethod("OnComponent_BrodixSkinsData_Added", TypeAdded([this](const SerializedStructMetaData& m, UnversionedWorldData& o, UnversionedWorldData& w) { OnComponent_BrodixSkinsData_Added(m, o, w); }));
        RegisterMethod("OnComponent_TipsCount_Added", TypeAdded([this](const SerializedStructMetaData& m, UnversionedWorldData& o, UnversionedWorldData& w) { OnComponent_TipsCount_Added(m, o, w); }));
        // A buffer uses the same TypeAdded adapter and arguments as a component, so only the name
        // tells the two kinds apart.
        RegisterMethod("OnBuffer_BrodixSkin_Added", TypeAdded([this](const SerializedStructMetaData& m, UnversionedWorldData& o, UnversionedWorldData& w) { OnBuffer_BrodixSkin_Added(m, o, w); }));
        // Int32 in the name, the adapter's template argument and the method's return type all
        // describe the same value and have to change together.
        RegisterMethod("OnField_Int32_openedToysCount_Added_In_ClosetInfo", FieldAdded<std::int32_t>([this](const FieldMap& oo, FieldMap& no, UnversionedEntity& oe, UnversionedEntity& ne,
                                       UnversionedWorldData& ow, UnversionedWorldData& nw) { return OnField_Int32_openedToysCount_Added_In_ClosetInfo(oo, no, oe, ne, ow, nw); }));
        // This removal and the addition of openedToysCount are two separate registrations on
        // ClosetInfo, and nothing here passes a value from one to the other. An override that
        // wants to keep the old number has to store it itself, through the mutable arguments or in
        // the derived object.
        RegisterMethod("OnField_Int32_maxOpenedToy_Removed_In_ClosetInfo", FieldRemoved<std::int32_t>([this](std::int32_t v, const FieldMap& oo, FieldMap& no, UnversionedEntity& oe, UnversionedEntity& ne,
                                       UnversionedWorldData& ow, UnversionedWorldData& nw) { OnField_Int32_maxOpenedToy_Removed_In_ClosetInfo(v, oo, no, oe, ne, ow, nw); }));
        RegisterMethod("OnField_Boolean_isLocked_Added_In_ToyInfo", FieldAdded<bool>([this](const FieldMap& oo, FieldMap& no, UnversionedEntity& oe, UnversionedEntity& ne,
                                       UnversionedWorldData& ow, UnversionedWorldData& nw) { return OnField_Boolean_isLocked_Added_In_ToyInfo(oo, no, oe, ne, ow, nw); }));
        // The angle, x and y values arrive in three separate calls, one float each. An override
        // that needs two of them together cannot get both from its oldValue argument.
        RegisterMethod("OnField_Single_angle_Removed_In_ToyInfo", FieldRemoved<float>([this](float v, const FieldMap& oo, FieldMap& no, UnversionedEntity& oe, UnversionedEntity& ne,
                                       UnversionedWorldData& ow, UnversionedWorldData& nw) { OnField_Single_angle_Removed_In_ToyInfo(v, oo, no, oe, ne, ow, nw); }));
        RegisterMethod("OnField_Single_x_Removed_In_ToyInfo", FieldRemoved<float>([this](float v, const FieldMap& oo, FieldMap& no, UnversionedEntity& oe, UnversionedEntity& ne,
                                       UnversionedWorldData& ow, UnversionedWorldData& nw) { OnField_Single_x_Removed_In_ToyInfo(v, oo, no, oe, ne, ow, nw); }));
        RegisterMethod("OnField_Single_y_Removed_In_ToyInfo", FieldRemoved<float>([this](float v, const FieldMap& oo, FieldMap& no, UnversionedEntity& oe, UnversionedEntity& ne,
                                       UnversionedWorldData& ow, UnversionedWorldData& nw) { OnField_Single_y_Removed_In_ToyInfo(v, oo, no, oe, ne, ow, nw); }));
    }

    virtual void OnComponent_CupboardSkin_Added(const SerializedStructMetaData& meta, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnComponent_LineSkin_Added(const SerializedStructMetaData& meta, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnComponent_NeedleSkin_Added(const SerializedStructMetaData& meta, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnComponent_BrodixSkinsData_Added(const SerializedStructMetaData& meta, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnComponent_TipsCount_Added(const SerializedStructMetaData& meta, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnBuffer_BrodixSkin_Added(const SerializedStructMetaData& meta, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    // The old owner map is const and the new one is not, so an override can read old fields and
    // also change the new record besides returning its value.
    virtual std::int32_t OnField_Int32_openedToysCount_Added_In_ClosetInfo(const FieldMap& old_ClosetInfo_openedToysCount_owner, FieldMap& new_ClosetInfo_openedToysCount_owner, UnversionedEntity& oldEntity, UnversionedEntity& newEntity, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnField_Int32_maxOpenedToy_Removed_In_ClosetInfo(std::int32_t oldValue, const FieldMap& old_ClosetInfo_maxOpenedToy_owner, FieldMap& new_ClosetInfo_maxOpenedToy_owner, UnversionedEntity& oldEntity, UnversionedEntity& newEntity, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual bool OnField_Boolean_isLocked_Added_In_ToyInfo(const FieldMap& old_ToyInfo_isLocked_owner, FieldMap& new_ToyInfo_isLocked_owner, UnversionedEntity& oldEntity, UnversionedEntity& newEntity, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnField_Single_angle_Removed_In_ToyInfo(float oldValue, const FieldMap& old_ToyInfo_angle_owner, FieldMap& new_ToyInfo_angle_owner, UnversionedEntity& oldEntity, UnversionedEntity& newEntity, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnField_Single_x_Removed_In_ToyInfo(float oldValue, const FieldMap& old_ToyInfo_x_owner, FieldMap& new_ToyInfo_x_owner, UnversionedEntity& oldEntity, UnversionedEntity& newEntity, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
    virtual void OnField_Single_y_Removed_In_ToyInfo(float oldValue, const FieldMap& old_ToyInfo_y_owner, FieldMap& new_ToyInfo_y_owner, UnversionedEntity& oldEntity, UnversionedEntity& newEntity, UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) = 0;
};

}  // namespace KestruneTools::ECSGame::DataMigration
