#pragma once
// The version-independent world: a schema and every entity described by it. This is what
// `SaveWorld.dat` holds (header, schema, entities), what migration steps edit, and what the
// live world is rebuilt from.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedEntity.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace KestruneTools::ECSGame {

class UnversionedWorldData : public IBinarySerializable {
public:
    WorldMetaData meta;
    // A deque, so entities keep their addresses while steps append more.
    std::deque<UnversionedEntity> entities;

    // Schema body and entity list (no version header).
    void Write(BinaryWriter& writer) const override;
    // Fills the schema from the body (rejecting a schema that refers to itself), then the
    // entities; `meta.version` is left as set by the caller.
    void Read(BinaryReader& reader) override;

    // The whole file: header, body, entities. Throws SaveDataError when a value does not fit.
    std::vector<std::uint8_t> ToBytes() const;
    // None when the two header copies differ; SerializationError for fewer than 8 bytes and
    // for every other fault of the bytes.
    static std::optional<UnversionedWorldData> FromBytes(std::vector<std::uint8_t> bytes);

    // Writes the file at path, replacing it atomically: the bytes go to a temporary file in
    // the same folder, are flushed and synced, then renamed over the path, so an interrupted
    // save leaves the old file or the new one. False (logged) when the file cannot be
    // written; the old file is then untouched. A value that does not fit the schema throws
    // SaveDataError before anything is written.
    bool SaveVersionIndependant(const std::filesystem::path& path) const;
    // Writes `bytes` to a temporary file beside `path`, syncs it and renames it over `path`:
    // the file holds the old or the new bytes at every moment. False (logged) on failure,
    // with `path` untouched.
    static bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    // None when the file cannot be opened or its header is not valid; throws for any other
    // fault of the file.
    static std::optional<UnversionedWorldData> LoadVersionIndependant(const std::filesystem::path& path);
    // Opens the file and reads the header: (reader over the file's bytes, version), or
    // (none, -1).
    static std::pair<std::optional<BinaryReader>, std::int32_t> StartRead(const std::filesystem::path& path);
    static std::int32_t GetVersionFromSave(const std::filesystem::path& path);

    // Editing, for migration steps.
    UnversionedEntity* GetSingleEntityWithComponent(std::string_view componentFullName);
    UnversionedEntity& AddEntity(const std::vector<std::string>& componentNames);
    // Throws SaveDataError when the schema lacks the component or the entity holds it.
    FieldMap& AddComponent(std::string_view typeFullName, UnversionedEntity& entity);
    FieldMap& AddComponent(const SerializedStructMetaData& meta, UnversionedEntity& entity);
    void OnComponentRenamed(std::string_view newTypeFullName, const FieldMap& oldComponentValue,
                            UnversionedEntity& newEntity);
    // Default field map of a record: every field at its type's default.
    FieldMap CreateUnversionedDict(const SerializedStructMetaData& meta, int depth = 0) const;
    // Default of a type: a primitive's zero, an enum's first declared value, a record's
    // default field map; none (logged) for a type the schema does not know.
    UnversionedValue CreateUnversionedData(std::string_view typeFullName, int depth = 0) const;

    // (true, "") when every value agrees with `meta`, else (false, one line per problem).
    // Scalars are checked against the build's type table (refilled here).
    std::pair<bool, std::string> Verify() const;

    friend bool operator==(const UnversionedWorldData& a, const UnversionedWorldData& b) {
        return a.meta == b.meta && a.entities == b.entities;
    }
};

}  // namespace KestruneTools::ECSGame
