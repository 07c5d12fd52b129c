/*
 * Turns a save file into an editable world and back, and checks that world against its own schema.
 * Loading reads the whole file into memory, decodes the version header, then the schema, and then
 * the entities, which can only be decoded with that schema; saving produces the same sequence in
 * reverse. Editing helpers give new components and fields defaults derived from the schema.
 * Verification walks the values recursively and gathers text about mismatches, relying on the
 * converter's type table for scalars.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "toolkit/core/Serialization/SerializationError.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace KestruneTools::ECSGame {

namespace {
// Lower bound on the size of one stored entity, used by Read to reject an impossible count before
// it appends anything.
constexpr std::size_t kMinEntityBytes = 8;

// An empty file gives an empty vector; none means that the file could not be opened or that
// reading broke off.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    char buf[8192];
    // The last short block makes read() fail but still sets gcount(). A 10000-byte file yields
    // 8192 bytes, then a failed read with 1808, then one with 0 that ends the loop; without the
    // gcount() test the tail would be lost.
    while (in.read(buf, sizeof buf) || in.gcount() > 0)
        bytes.insert(bytes.end(), buf, buf + in.gcount());
    // End of file has set the fail bit by now, so only the bad bit tells a real I/O error from a
    // normal finish.
    if (in.bad()) return std::nullopt;
    return bytes;
}

// write() may take fewer bytes than asked or be interrupted by a signal, so this advances by what
// was accepted and retries on EINTR. Size 0 succeeds without a call.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

void UnversionedWorldData::Write(BinaryWriter& w) const {
    meta.Write(w);
    // Read expects this count directly after the schema, as a signed 32-bit number.
    w.WriteInt32(static_cast<std::int32_t>(entities.size()));
    for (const auto& e : entities) e.Write(w, meta);
}

void UnversionedWorldData::Read(BinaryReader& r) {
    meta.Read(r);
    // Has to precede the entity loop, because each entity is decoded by following this schema.
    meta.CheckNesting();
    entities.clear();
    const std::int32_t count = r.ReadInt32();
    // Dividing the remaining bytes avoids the overflow that multiplying the count could cause.
    // With 80 bytes left at most 80 / 8 = 10 entities are accepted, so a count of 11 throws before
    // any entity is created.
    if (count > 0 && static_cast<std::size_t>(count) > r.Remaining() / kMinEntityBytes)
        throw SerializationError("entity count " + std::to_string(count) + " exceeds the bytes left");
    for (std::int32_t i = 0; i < count; ++i) entities.emplace_back().Read(r, meta);
}

std::vector<std::uint8_t> UnversionedWorldData::ToBytes() const {
    BinaryWriter w;
    // The version goes in front of the body because Write leaves it out; FromBytes takes the two
    // apart in the same order.
    meta.WriteVersion(w);
    Write(w);
    return w.Take();
}

std::optional<UnversionedWorldData> UnversionedWorldData::FromBytes(std::vector<std::uint8_t> bytes) {
    BinaryReader r(std::move(bytes));
    const std::int32_t version = WorldMetaData::ReadVersion(r);
    if (version == -1) return std::nullopt;
    UnversionedWorldData world;
    // The body does not carry the version, so it must be copied over from the header here.
    world.meta.version = version;
    world.Read(r);
    return world;
}

bool UnversionedWorldData::SaveVersionIndependant(const std::filesystem::path& path) const {
    // ToBytes runs to completion before the call, so an exception from it comes before any file is
    // created.
    return WriteFileAtomically(path, ToBytes());
}

bool UnversionedWorldData::WriteFileAtomically(const std::filesystem::path& path,
                                               const std::vector<std::uint8_t>& bytes) {
    // rename() works only within one filesystem, hence a name beside the target. mkstemp replaces
    // the six X characters in this very string, so afterwards tmpl holds the real name that rename
    // and unlink need.
    std::string tmpl = path.string() + ".tmpXXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        engine::Log::Error("cannot create save file {0}: {1}", path.string(), std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on a file whose contents were never stored.
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // close() can overwrite errno, so the code of a failed write or fsync is kept for the log.
    const int writeErrno = errno;
    // Runs after a failed write too, so the descriptor is not leaked. Some filesystems report a
    // delayed write error only here, which is why its result counts.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        engine::Log::Error("cannot write save file {0}: {1}", path.string(), std::strerror(writeErrno));
        ::unlink(tmpl.c_str());
        return false;
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        engine::Log::Error("cannot replace save file {0}: {1}", path.string(), std::strerror(errno));
        ::unlink(tmpl.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::filesystem::path dir = path.parent_path();
    // A bare file name such as "save.dat" has an empty parent path, which open() would reject.
    if (dir.empty()) dir = ".";
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    // The new file is already in place, so failing to open or sync the folder does not turn the
    // save into a failure.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// The returned reader stands just past the header, ready for the schema body. An unreadable file
// and a header whose copies differ give the same (none, -1), while a header that is too short
// throws.
std::pair<std::optional<BinaryReader>, std::int32_t> UnversionedWorldData::StartRead(
    const std::filesystem::path& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) return {std::nullopt, -1};
    BinaryReader r(std::move(*bytes));
    const std::int32_t version = WorldMetaData::ReadVersion(r);
    if (version == -1) return {std::nullopt, -1};
    return {std::move(r), version};
}

std::optional<UnversionedWorldData> UnversionedWorldData::LoadVersionIndependant(
    const std::filesystem::path& path) {
    auto [reader, version] = StartRead(path);
    if (!reader) return std::nullopt;
    UnversionedWorldData world;
    world.meta.version = version;
    world.Read(*reader);
    return world;
}

// Loads the whole file but decodes just the header. The exception for a short header is turned
// into -1 as well, so callers see one value for every unusable file.
std::int32_t UnversionedWorldData::GetVersionFromSave(const std::filesystem::path& path) {
    try {
        return StartRead(path).second;
    } catch (const SerializationError&) {
        return -1;
    }
}

// The first match in list order wins, and later holders are not looked for. The pointer stays
// valid while entities are appended, but not once its entity is removed.
UnversionedEntity* UnversionedWorldData::GetSingleEntityWithComponent(std::string_view name) {
    for (auto& e : entities)
        if (e.components.Contains(name)) return &e;
    return nullptr;
}

// A name given twice throws, just like one the schema lacks, since each name goes through
// AddComponent.
UnversionedEntity& UnversionedWorldData::AddEntity(const std::vector<std::string>& componentNames) {
    UnversionedEntity& e = entities.emplace_back();
    for (const auto& n : componentNames) AddComponent(n, e);
    return e;
}

FieldMap& UnversionedWorldData::AddComponent(std::string_view typeFullName, UnversionedEntity& entity) {
    const SerializedStructMetaData* desc = meta.GetComponentMeta(typeFullName);
    if (!desc) throw SaveDataError("component " + std::string(typeFullName) + " is not in the schema");
    return AddComponent(*desc, entity);
}

FieldMap& UnversionedWorldData::AddComponent(const SerializedStructMetaData& desc, UnversionedEntity& entity) {
    if (entity.components.Contains(desc.fullName))
        throw SaveDataError("entity already holds component " + desc.fullName);
    // The defaults are built before Add is called, so an exception while making them leaves the
    // entity as it was.
    entity.components.Add(desc.fullName, CreateUnversionedDict(desc));
    // Looked up again so that the caller gets the stored map and can edit the component in place.
    return *entity.components.Find(desc.fullName);
}

// The value is carried over as it is: its fields are not compared with the schema entry of the new
// name, and oldValue is left alone.
void UnversionedWorldData::OnComponentRenamed(std::string_view newTypeFullName, const FieldMap& oldValue,
                                              UnversionedEntity& newEntity) {
    newEntity.components.Set(newTypeFullName, oldValue);
}

// Only this step raises the depth. A component's dictionary is made at depth 0, its fields at 1,
// and the fields of a record nested in it at 2.
FieldMap UnversionedWorldData::CreateUnversionedDict(const SerializedStructMetaData& desc, int depth) const {
    FieldMap map;
    for (const auto& f : desc.fields) map.Set(f.name, CreateUnversionedData(f.typeFullName, depth + 1));
    return map;
}

UnversionedValue UnversionedWorldData::CreateUnversionedData(std::string_view typeFullName, int depth) const {
    // Steps can edit the schema after Read has checked it, so this limit is what stops a record
    // that contains itself from recursing without end.
    if (depth > WorldMetaData::kMaxNesting)
        throw SaveDataError("default of " + std::string(typeFullName) + " nests too deep");
    if (auto kind = WorldMetaDataUtils::GetPrimitiveType(typeFullName))
        return WorldMetaDataUtils::DefaultOf(*kind);
    if (const EnumMetaData* e = meta.GetEnumMeta(typeFullName)) {
        // The first declared value, as a fresh record of the build would hold.
        if (e->values.empty()) throw SaveDataError("enum " + e->fullName + " has no values");
        return e->values.front();
    }
    if (const auto* rec = meta.GetAnyStructMeta(typeFullName)) return CreateUnversionedDict(*rec, depth);
    engine::Log::Error("CreateUnversionedData failed to create " + std::string(typeFullName) +
                       ", its not in current metadata");
    return {};
}

namespace {

// Walks one value at a time along the schema. Mismatches are added to the report and the walk goes
// on, but an absent value throws and ends the verification.
struct Verifier {
    const WorldMetaData& meta;
    std::string report;

    // Entity 3, root "Bag", element 2 and parents {"count", "slot"} give
    // "entity[3].(Bag)[2].slot.count". A negative element means a component, which has no index.
    static std::string Path(std::size_t entity, const std::string& root, int element,
                            const std::vector<std::string>& parents) {
        std::string p = fmt::format("entity[{0}].({1})", entity, root);
        if (element >= 0) p += fmt::format("[{0}]", element);
        if (!parents.empty()) {
            p += ".";
            // parents holds the innermost first.
            for (std::size_t i = parents.size(); i-- > 0;) {
                p += parents[i];
                if (i) p += ".";
            }
        }
        return p;
    }

    void Check(const UnversionedValue& v, const std::string& type, std::vector<std::string>& parents,
               std::size_t entity, const std::string& root, int element) {
        if (v.IsNone()) throw SaveDataError("absent value in " + Path(entity, root, element, parents));
        // Deferred, so the path text is built only when there is a problem to report.
        auto path = [&] { return Path(entity, root, element, parents); };
        const reflect::TypeInfo* live = UnversioningConverter::GetType(type);
        // Scalars are recognised through the build's type table, enums and records through the
        // schema. With the table unfilled, a scalar would fall through to the branches below.
        if (live && live->Primitive() != reflect::SavedPrimitive::None) {
            if (WorldMetaDataUtils::KindOf(v) != WorldMetaDataUtils::GetPrimitiveType(type))
                report += "type mismatch: have to be " + type + " but actually " + v.KindFullName() +
                          " in " + path() + "\n";
            return;
        }
        if (const EnumMetaData* e = meta.GetEnumMeta(type)) {
            if (const std::string* name = v.Get<std::string>()) {
                if (!e->HasValue(*name)) {
                    std::string allowed;
                    for (std::size_t i = 0; i < e->values.size(); ++i) allowed += (i ? "," : "") + e->values[i];
                    report += fmt::format("enum {0} value {1} is not one of [{2}] in {3}\n", type, *name,
                                          allowed, path());
                }
            } else {
                report += fmt::format(
                    "enum {0} value have to be unversioned as string but its {1} instead, value = {2} in {3}\n",
                    type, v.KindFullName(), v.ToText(), path());
            }
            return;
        }
        if (const auto* rec = meta.GetAnyStructMeta(type)) {
            const FieldMap* map = v.Get<FieldMap>();
            if (!map) {
                report += fmt::format(
                    "struct {0} value have to be unversioned as Dictionary<string, object> but its {1} "
                    "instead, value = {2} in {3}\n",
                    type, v.KindFullName(), v.ToText(), path());
                return;
            }
            // Fields are compared in both directions: first those the schema declares and the
            // value lacks, then those the value holds and the schema does not declare.
            for (const auto& f : rec->fields)
                if (!map->Contains(f.name))
                    report += "missing field " + f.name + " in struct " + type + " in " + path() + "\n";
            for (const auto& entry : map->Entries()) {
                const FieldMeta* f = rec->FindField(entry.name);
                if (!f) {
                    report += "excessive field " + entry.name + " in struct " + type + " in " + path() + "\n";
                    // An undeclared field has no type to check against, so its contents are not
                    // entered.
                    continue;
                }
                // Each insert needs the matching erase after the recursion, or the paths of the
                // following sibling fields would contain this name.
                parents.insert(parents.begin(), entry.name);
                Check(entry.value, f->typeFullName, parents, entity, root, element);
                parents.erase(parents.begin());
            }
            return;
        }
        report += fmt::format("unknown {0} - it is not recognized by meta(v{1}), value is {2} in {3}\n", type,
                              meta.version, v.ToText(), path());
    }
};

}  // namespace

std::pair<bool, std::string> UnversionedWorldData::Verify() const {
    // Check looks scalar types up in this table, so it has to be filled before the first value is
    // visited.
    UnversioningConverter::UpdateCurrentTypes();
    Verifier v{meta, {}};
    std::vector<std::string> parents;
    for (std::size_t e = 0; e < entities.size(); ++e) {
        // The component's full name serves both as the type to check against and as the root of
        // the path.
        for (const auto& [name, value] : entities[e].components) v.Check(value, name, parents, e, name, -1);
        for (const auto& [name, items] : entities[e].buffers)
            for (std::size_t i = 0; i < items.size(); ++i)
                v.Check(items[i], name, parents, e, name, static_cast<int>(i));
    }
    return {v.report.empty(), v.report};
}

}  // namespace KestruneTools::ECSGame
