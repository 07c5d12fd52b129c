/*
 * Turns a save's schema into bytes, text, hashes and short names, and back. CreateCurrent fills
 * the four lists from the running build's types; Write and Read then move them as a body with no
 * version in it, so WriteVersion and ReadVersion must be called first, as EncodeToString and
 * DecodeFromString do. Lookups go through two shared name searches over the lists. GetHash and
 * SortedCopy work on sorted views or copies, because list positions have to stay as they were read
 * or built.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MetaHash.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/SaveDataError.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "toolkit/core/Serialization/SerializationError.h"
#include "toolkit/core/Serialization/SerializationUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace KestruneTools::ECSGame {

// Takes the version from the migration environment, so that environment must already give the
// right one when this is called.
WorldMetaData WorldMetaData::CreateCurrent() {
    return CreateCurrent(DataMigration::Migration::environment().currentVersion());
}

// Each list takes the order of the matching list in Types(). That order decides the indices
// IndexOfComponent and IndexOfBuffer return for this schema, so reordering the loops' input
// changes what an index means.
WorldMetaData WorldMetaData::CreateCurrent(std::int32_t version) {
    const WorldMetaDataUtils::SavedTypes& types = WorldMetaDataUtils::Types();
    WorldMetaData meta;
    meta.version = version;
    for (const reflect::TypeInfo* t : types.componentTypes)
        meta.components.push_back(SerializedStructMetaData::CreateFromType(*t));
    for (const reflect::TypeInfo* t : types.serializedStructs)
        meta.serializedStructs.push_back(SerializedStructMetaData::CreateFromType(*t));
    for (const reflect::TypeInfo* t : types.bufferItemTypes)
        meta.buffers.push_back(SerializedStructMetaData::CreateFromType(*t));
    for (const reflect::TypeInfo* t : types.enumTypes) meta.enums.push_back(EnumMetaData::CreateFromType(*t));
    return meta;
}

// The second copy lets ReadVersion detect a damaged or foreign header: 7, 7 reads as version 7,
// while 7, 9 reads as -1.
void WorldMetaData::WriteVersion(BinaryWriter& bw) const {
    bw.WriteInt32(version);
    bw.WriteInt32(version);
}

// Both integers are consumed even when they disagree, so the reader stands at the start of the
// body either way.
std::int32_t WorldMetaData::ReadVersion(BinaryReader& br) {
    const std::int32_t v = br.ReadInt32();
    const std::int32_t check = br.ReadInt32();
    return v == check ? v : -1;
}

// The four lists follow one another with no label written between them here, so Read has to take
// them in exactly this order. Swapping two lines on one side alone would load one list's records
// into another.
void WorldMetaData::Write(BinaryWriter& bw) const {
    SerializationUtils::WriteList(components, bw);
    SerializationUtils::WriteList(serializedStructs, bw);
    SerializationUtils::WriteList(buffers, bw);
    SerializationUtils::WriteList(enums, bw);
}

void WorldMetaData::Read(BinaryReader& br) {
    SerializationUtils::ReadList(components, br);
    SerializationUtils::ReadList(serializedStructs, br);
    SerializationUtils::ReadList(buffers, br);
    SerializationUtils::ReadList(enums, br);
}

std::string WorldMetaData::EncodeToString() const {
    BinaryWriter bw;
    WriteVersion(bw);
    Write(bw);
    return SerializationUtils::EncodeToString(bw.Data());
}

// A version of -1 does not stop the decoding: the body is still read and the caller gets a schema
// whose version is -1, so callers have to look at the version themselves.
std::optional<WorldMetaData> WorldMetaData::DecodeFromString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto bytes = SerializationUtils::DecodeFromString(text);
    if (!bytes) return std::nullopt;
    BinaryReader br(std::move(*bytes));
    WorldMetaData meta;
    meta.version = ReadVersion(br);
    meta.Read(br);
    return meta;
}

namespace {
// Linear search that returns the first match, or null. The pointer leads into the vector itself,
// so it is valid only while that list is neither changed nor destroyed.
template <class T>
const T* FindByName(const std::vector<T>& list, std::string_view fullName) {
    for (const auto& d : list)
        if (d.fullName == fullName) return &d;
    return nullptr;
}
// Same search as FindByName, but gives the position, which is what saved entities use to refer to
// a record; -1 when the name is absent.
template <class T>
int IndexByName(const std::vector<T>& list, std::string_view fullName) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].fullName == fullName) return static_cast<int>(i);
    return -1;
}
}  // namespace

const SerializedStructMetaData* WorldMetaData::GetComponentMeta(std::string_view n) const { return FindByName(components, n); }
const SerializedStructMetaData* WorldMetaData::GetBufferMeta(std::string_view n) const { return FindByName(buffers, n); }
const SerializedStructMetaData* WorldMetaData::GetSerializedStructMeta(std::string_view n) const { return FindByName(serializedStructs, n); }
const EnumMetaData* WorldMetaData::GetEnumMeta(std::string_view n) const { return FindByName(enums, n); }
int WorldMetaData::IndexOfComponent(std::string_view n) const { return IndexByName(components, n); }
int WorldMetaData::IndexOfBuffer(std::string_view n) const { return IndexByName(buffers, n); }

// The order decides which description wins if one full name stands in more than one list: a
// component hides a buffer, and a buffer hides a serializable structure.
const SerializedStructMetaData* WorldMetaData::GetAnyStructMeta(std::string_view n) const {
    if (auto* m = GetComponentMeta(n)) return m;
    if (auto* m = GetBufferMeta(n)) return m;
    return GetSerializedStructMeta(n);
}

// Keeps the last n dot-separated parts and joins them without dots, turning '+' into '_'. For
// "A.B.C+D", n = 1 gives "C_D" and n = 2 gives "BC_D". With fewer than n dots, start stays 0 and
// the whole name is used.
std::string WorldMetaData::ToShort(std::string_view fullName, int n) {
    // A count of 0 or less is treated as 1, so the passes n = 0 and n = 1 in CreateShortNames give
    // the same names.
    const int k = std::max(n, 1);
    std::size_t start = 0;
    int found = 0;
    for (std::size_t i = fullName.size(); i-- > 0;) {
        if (fullName[i] == '.' && ++found == k) {
            start = i + 1;
            break;
        }
    }
    std::string out;
    for (char c : fullName.substr(start)) {
        if (c == '.') continue;
        out += c == '+' ? '_' : c;
    }
    return out;
}

std::string WorldMetaData::ToWriteableFullName(std::string_view fullName) {
    std::string out(fullName);
    std::replace(out.begin(), out.end(), '+', '.');
    return out;
}

// Starts every type at its last name part and lengthens only those that collide. "A.X.T" and
// "B.Y.T" both start as "T", become "XT" and "YT" in pass n = 2, and pass n = 3 finds no duplicate
// and returns them.
std::map<std::string, std::string> WorldMetaData::CreateShortNames() const {
    std::map<std::string, std::string> names;
    std::size_t maxDots = 0;
    auto add = [&](const std::string& fullName) {
        if (!names.emplace(fullName, ToShort(fullName, 0)).second)
            throw SaveDataError("type " + fullName + " occurs twice in the schema");
        maxDots = std::max<std::size_t>(maxDots, std::count(fullName.begin(), fullName.end(), '.'));
    };
    for (const auto& d : components) add(d.fullName);
    for (const auto& d : serializedStructs) add(d.fullName);
    for (const auto& d : buffers) add(d.fullName);
    for (const auto& d : enums) add(d.fullName);
    // The primitives take part too, so a schema type whose last part is "Boolean" collides with
    // System.Boolean and both get longer names.
    for (const auto& p : WorldMetaDataUtils::AllowedPrimitiveTypes()) add(p.fullName);

    // Each pass lengthens only the colliding names by one namespace level; once a pass goes
    // past every name's namespace depth nothing can change any more.
    for (int n = 0;; ++n) {
        // Counted afresh in each pass, since a lengthened name can run into one that was unique
        // before.
        std::map<std::string, int> counts;
        for (const auto& [full, shortName] : names) ++counts[shortName];
        bool duplicates = false;
        std::map<std::string, std::string> next;
        for (const auto& [full, shortName] : names) {
            if (counts[shortName] >= 2) {
                duplicates = true;
                next.emplace(full, ToShort(full, n));
            } else {
                next.emplace(full, shortName);
            }
        }
        if (!duplicates) return next;
        // Tested after the duplicate check, so the names made by the last useful pass still get
        // their chance to be returned. Names such as "A.B+C" and "A.B_C" end here: both become
        // "AB_C" at full length.
        if (n > static_cast<int>(maxDots) + 1) break;
        names = std::move(next);
    }
    std::string clash;
    std::map<std::string, int> counts;
    for (const auto& [full, shortName] : names) ++counts[shortName];
    for (const auto& [full, shortName] : names)
        if (counts[shortName] >= 2) clash += (clash.empty() ? "" : ", ") + full;
    throw SaveDataError("short names of " + clash + " cannot be told apart");
}

void WorldMetaData::CheckNesting() const {
    // Depth-first over record-typed fields; a record met again on its own path is a cycle.
    std::vector<const SerializedStructMetaData*> path;
    // Records whose fields have all been walked. Meeting one again returns at once, so a structure
    // shared by many holders is walked only once.
    std::set<const SerializedStructMetaData*> done;
    auto visit = [&](auto&& self, const SerializedStructMetaData* rec) -> void {
        if (done.count(rec)) return;
        // Comes before the depth test, so a cycle is reported as a self-reference and not as deep
        // nesting.
        if (std::find(path.begin(), path.end(), rec) != path.end())
            throw SerializationError("schema record " + rec->fullName + " refers to itself");
        // The path holds the records above this one: a record with 31 above it passes, and one
        // with 32 above it throws.
        if (static_cast<int>(path.size()) >= kMaxNesting)
            throw SerializationError("schema records nest deeper than " + std::to_string(kMaxNesting));
        path.push_back(rec);
        // Fields whose type is no record of the schema, such as primitives and enums, find no
        // child and end the branch.
        for (const auto& f : rec->fields)
            if (const auto* child = GetAnyStructMeta(f.typeFullName)) self(self, child);
        path.pop_back();
        done.insert(rec);
    };
    for (const auto* list : {&components, &buffers, &serializedStructs})
        for (const auto& rec : *list) visit(visit, &rec);
}

// Each list is hashed in full-name order, so two schemas that differ only in the order of their
// lists get the same hash, and operator== calls them equal. The version is folded in first and the
// lists after it in a fixed order; changing that order changes every hash.
std::int32_t WorldMetaData::GetHash() const {
    auto listHash = [](const auto& list) {
        std::vector<std::int64_t> items;
        for (const auto* d : MetaHash::SortedBy(list, [](const auto& x) -> const std::string& { return x.fullName; }))
            items.push_back(static_cast<std::int64_t>(d->GetHash()));
        return MetaHash::Sequence(items);
    };
    std::int64_t h = MetaHash::Int(version);
    h = MetaHash::Pair(listHash(components), h);
    h = MetaHash::Pair(listHash(serializedStructs), h);
    h = MetaHash::Pair(listHash(buffers), h);
    h = MetaHash::Pair(listHash(enums), h);
    return MetaHash::Low32(h);
}

// Positions in the copy can differ from those in the source, so indices from a saved file must be
// resolved against the original. Stable sorting keeps entries with equal keys in their former
// order.
WorldMetaData WorldMetaData::SortedCopy() const {
    WorldMetaData out = *this;
    auto byFullName = [](const auto& a, const auto& b) { return a.fullName < b.fullName; };
    for (auto* list : {&out.components, &out.serializedStructs, &out.buffers}) {
        std::stable_sort(list->begin(), list->end(), byFullName);
        for (auto& rec : *list)
            std::stable_sort(rec.fields.begin(), rec.fields.end(),
                             [](const FieldMeta& a, const FieldMeta& b) { return a.name < b.name; });
    }
    std::stable_sort(out.enums.begin(), out.enums.end(), byFullName);
    for (auto& e : out.enums) std::stable_sort(e.values.begin(), e.values.end());
    return out;
}

std::string WorldMetaData::ToString() const {
    std::string out = "metadata:\n" + fmt::format("version {0}\n", version);
    // A generic lambda, because the enum list has another element type than the three record
    // lists.
    auto list = [&](const auto& items, const char* label) {
        out += fmt::format("\t{0} {1}\n", items.size(), label);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) out += "\n";
            out += "\t\t" + items[i].ToString();
        }
        out += "\n";
    };
    list(components, "components");
    list(serializedStructs, "serializedStructs");
    list(buffers, "buffers");
    list(enums, "enums");
    return out;
}

}  // namespace KestruneTools::ECSGame
