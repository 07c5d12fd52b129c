#pragma once
// A save of an older data version for migration tests: one entity per record of that version,
// each list with one element, every field at its zero value; the records named in `without`
// left out.
//   ASSERT_TRUE(testsupport::ZeroSave(3, {}).SaveVersionIndependant(SaveFront::path()));
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

inline KestruneTools::ECSGame::UnversionedWorldData ZeroSave(int version, const std::vector<std::string>& without) {
    using namespace KestruneTools::ECSGame;
    const auto settings = DataMigration::MigrationSettings::LoadFromFile(
        std::string(KT_SOURCE_DIR) + "/" + DataMigration::MigrationSettings::kAssetPath);
    UnversionedWorldData world;
    world.meta = *settings.GetMetaData(version, false);
    auto zero = [&](const SerializedStructMetaData& record) {
        FieldMap fields;
        for (const auto& f : record.fields) {
            if (const auto* e = world.meta.GetEnumMeta(f.typeFullName); e && !e->values.empty())
                fields.Set(f.name, e->values.front());
            else if (const auto kind = WorldMetaDataUtils::GetPrimitiveType(f.typeFullName))
                fields.Set(f.name, WorldMetaDataUtils::DefaultOf(*kind));
        }
        return fields;
    };
    auto skipped = [&](const std::string& name) { return std::find(without.begin(), without.end(), name) != without.end(); };
    for (const auto& c : world.meta.components)
        if (!skipped(c.fullName)) world.entities.emplace_back().components.Add(c.fullName, zero(c));
    for (const auto& b : world.meta.buffers)
        if (!skipped(b.fullName)) world.entities.emplace_back().buffers.Add(b.fullName, std::vector<FieldMap>{zero(b)});
    return world;
}

}  // namespace testsupport
