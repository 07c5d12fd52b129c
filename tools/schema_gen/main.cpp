// schema_gen: writes the migration settings asset with the stored schema of every data version.
//   schema_gen OUT.json          write the asset
//   schema_gen --check IN.json   exit 1 when IN.json differs from what would be written
//   schema_gen --print VERSION   print one version's schema as text
#include "tools/schema_gen/SchemaHistory.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

using KestruneTools::ECSGame::DataMigration::MigrationSettings;

namespace {

std::string AssetText() {
    MigrationSettings settings;
    for (int v = SchemaGen::kFirstVersion; v <= SchemaGen::kLastVersion; ++v) {
        MigrationSettings::VersionMetaData r;
        r.version = v;
        r.metaData = SchemaGen::SchemaOfVersion(v).EncodeToString();
        settings.metaDatas.push_back(std::move(r));
    }
    return settings.ToJson().dump(2) + "\n";
}

int Usage() {
    std::cerr << "usage: schema_gen OUT.json | --check IN.json | --print VERSION\n";
    return 2;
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
    if (argc != 2) return Usage();
    std::ofstream out(argv[1], std::ios::binary);
    out << AssetText();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
