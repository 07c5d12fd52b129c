/*
 * Reads and writes the per-version records of the save migration, with the stored schema text of
 * each version, and looks them up by version number. LoadFromFile and LoadAsset both go through
 * FromJson, and on failure they log an error and return default settings instead of throwing the
 * JSON error on. GetMetaData decodes a record's schema on request, so a damaged schema text is not
 * noticed at load time.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"

#include "platform/base/Log.h"
#include "platform/engine/Json/JsonInput.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/core/Settings/SettingsScriptableUtils.h"

#include <fstream>
#include <sstream>

namespace KestruneTools::ECSGame::DataMigration {

// With duplicate versions the first record wins. The pointer refers into metaDatas, so it must not
// be kept across changes to that list or beyond the life of these settings.
const MigrationSettings::VersionMetaData* MigrationSettings::Get(int version) const {
    for (const auto& r : metaDatas)
        if (r.version == version) return &r;
    return nullptr;
}

// Null when the game's current version has no record yet.
const MigrationSettings::VersionMetaData* MigrationSettings::currVersion() const {
    return Get(Migration::environment().currentVersion());
}

std::optional<WorldMetaData> MigrationSettings::GetMetaData(int version, bool canBeNull) const {
    const VersionMetaData* r = Get(version);
    // A record whose schema text is still empty is treated like a missing record. canBeNull merely
    // silences the log; the result is empty either way.
    if (!r || r->metaData.empty()) {
        if (!canBeNull) engine::Log::Error("no metadata found for verison {0}", version);
        return std::nullopt;
    }
    return WorldMetaData::DecodeFromString(r->metaData);
}

// Absent keys take the defaults given here, but a present key of the wrong type, null included,
// throws a JSON exception. The load functions catch it and drop the partly filled settings as a
// whole.
MigrationSettings MigrationSettings::FromJson(const nlohmann::json& j) {
    MigrationSettings s;
    s.debugShowMigrationFrom = j.value("debugShowMigrationFrom", -1);
    s.noNewVersionWindowOk = j.value("noNewVersionWindowOk", false);
    // More lenient than the other keys: a value that is not an object is ignored and the window
    // keeps its default.
    if (auto it = j.find("newVersionWindow"); it != j.end() && it->is_object())
        s.newVersionWindow.template_ = it->value("template_", std::string());
    if (auto it = j.find("metaDatas"); it != j.end()) {
        // get_ref throws when metaDatas is not an array, so an object there is rejected rather
        // than having its values read as records.
        for (const auto& r : it->get_ref<const nlohmann::json::array_t&>()) {
            VersionMetaData v;
            v.version = r.value("version", -1);
            v.metaData = r.value("metaData", std::string());
            v.shownVersion = r.value("shownVersion", std::string());
            v.whatsNew = r.value("whatsNew", std::string());
            v.noWhatsNewOk = r.value("noWhatsNewOk", false);
            v.testSave = r.value("testSave", std::string());
            v.noTestSaveOk = r.value("noTestSaveOk", false);
            v.dontForget = r.value("dontForget", std::string());
            s.metaDatas.push_back(std::move(v));
        }
    }
    return s;
}

nlohmann::ordered_json MigrationSettings::ToJson() const {
    nlohmann::ordered_json j;
    // Set up front so that an empty list is written as [] and not as null. The ordered JSON type
    // keeps keys in insertion order, so the order of these assignments is the order in the output.
    j["metaDatas"] = nlohmann::ordered_json::array();
    for (const auto& v : metaDatas) {
        nlohmann::ordered_json r;
        r["version"] = v.version;
        r["metaData"] = v.metaData;
        r["shownVersion"] = v.shownVersion;
        r["whatsNew"] = v.whatsNew;
        r["noWhatsNewOk"] = v.noWhatsNewOk;
        r["testSave"] = v.testSave;
        r["noTestSaveOk"] = v.noTestSaveOk;
        r["dontForget"] = v.dontForget;
        j["metaDatas"].push_back(std::move(r));
    }
    j["debugShowMigrationFrom"] = debugShowMigrationFrom;
    j["newVersionWindow"] = {{"template_", newVersionWindow.template_}};
    j["noNewVersionWindowOk"] = noNewVersionWindowOk;
    return j;
}

MigrationSettings MigrationSettings::LoadFromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("MigrationSettings: cannot open {0}, using defaults", path.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Covers both text that does not parse and valid JSON with values of the wrong type.
    try {
        return FromJson(engine::JsonInput::Parse(text.str()));
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("MigrationSettings: broken {0} ({1}), using defaults", path.string(),
                           engine::JsonInput::Problem(e));
        return {};
    }
}

MigrationSettings MigrationSettings::LoadAsset() {
    const std::optional<nlohmann::json> json = SettingsScriptableUtils::LoadSettingsJson(kAssetName);
    if (!json) {
        engine::Log::Error("MigrationSettings: no readable asset {0}, using defaults",
                           SettingsScriptableUtils::SettingsPath(kAssetName).string());
        return {};
    }
    // The asset has already been parsed at this point, but FromJson can still throw on a value of
    // the wrong type.
    try {
        return FromJson(*json);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("MigrationSettings: broken asset {0} ({1}), using defaults",
                           SettingsScriptableUtils::SettingsPath(kAssetName).string(), engine::JsonInput::Problem(e));
        return {};
    }
}

}  // namespace KestruneTools::ECSGame::DataMigration
