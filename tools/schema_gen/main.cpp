// schema_gen: writes the migration settings asset with the stored schema of every data version.
//   schema_gen OUT.json          write the asset
//   schema_gen --check IN.json   exit 1 when IN.json differs from what would be written
//   schema_gen --print VERSION   print one version's schema as text
//   schema_gen --sample-save VERSION OUT
//                                write a save of that data version: one entity per saved
//                                component, each list with one element, every field at its
//                                zero value (the first name of an enum); for trying old saves
#include "tools/schema_gen/SchemaHistory.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

using KestruneTools::ECSGame::DataMigration::MigrationSettings;
namespace ecsgame = KestruneTools::ECSGame;

namespace {

std::string AssetText() {
    MigrationSettings settings;
    for (int v = SchemaGen::kFirstVersion; v <= SchemaGen::kLastVersion; ++v) {
        MigrationSettings::VersionMetaData r;
        r.version = v;
        r.metaData = SchemaGen::SchemaOfVersion(v).EncodeToString();
        settings.metaDatas.push_back(std::move(r));
    }
    settings.newVersionWindow.template_ = settings.newVersionWindow.defaultPath();
    return settings.ToJson().dump(2) + "\n";
}

int Usage() {
    std::cerr << "usage: schema_gen OUT.json | --check IN.json | --print VERSION | --sample-save VERSION OUT\n";
    return 2;
}

ecsgame::FieldMap ZeroRecord(const ecsgame::SerializedStructMetaData& record, const ecsgame::WorldMetaData& meta) {
    ecsgame::FieldMap fields;
    for (const auto& f : record.fields) {
        if (const auto* e = meta.GetEnumMeta(f.typeFullName); e && !e->values.empty()) {
            fields.Set(f.name, e->values.front());
        } else if (const auto kind = ecsgame::WorldMetaDataUtils::GetPrimitiveType(f.typeFullName)) {
            fields.Set(f.name, ecsgame::WorldMetaDataUtils::DefaultOf(*kind));
        }
    }
    return fields;
}

int WriteSampleSave(int version, const char* out) {
    if (version < SchemaGen::kFirstVersion || version > SchemaGen::kLastVersion) {
        std::cerr << "no data version " << version << "\n";
        return 2;
    }
    ecsgame::UnversionedWorldData world;
    world.meta = SchemaGen::SchemaOfVersion(version);
    for (const auto& c : world.meta.components)
        world.entities.emplace_back().components.Add(c.fullName, ZeroRecord(c, world.meta));
    for (const auto& b : world.meta.buffers)
        world.entities.emplace_back().buffers.Add(b.fullName, std::vector<ecsgame::FieldMap>{ZeroRecord(b, world.meta)});
    if (!world.SaveVersionIndependant(out)) {
        std::cerr << "cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--check") {
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in || text.str() != AssetText()) {
            std::cerr << argv[2] << " is out of date: run schema_gen " << argv[2] << "\n";
            return 1;
        }
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--print") {
        std::cout << SchemaGen::SchemaOfVersion(std::stoi(argv[2])).ToString();
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--sample-save") return WriteSampleSave(std::atoi(argv[2]), argv[3]);
    if (argc != 2) return Usage();
    std::ofstream out(argv[1], std::ios::binary);
    out << AssetText();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
