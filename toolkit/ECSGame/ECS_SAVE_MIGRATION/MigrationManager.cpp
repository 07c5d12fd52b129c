/*
 * Compares two save schemas and hands the listener one MetaDataChange per difference.
 * IterateMetaDataDiffs builds a Walk on the stack, and its Run first reports types that exist on
 * one side, then descends into the records both schemas share. The walk keeps its position in a
 * single change object that it edits as it goes down and comes back up, so the order of its steps
 * matters. LogDiffs is one such listener, turning the changes into text lines.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationManager.h"

#include <algorithm>

namespace KestruneTools::ECSGame::DataMigration {

namespace {

// The listener gets a reference to the same change object for the whole walk, and its contents are
// overwritten by the next report. A listener that wants to keep a change must copy it.
struct Walk {
    const WorldMetaData& oldMeta;
    const WorldMetaData& newMeta;
    const MigrationManager::ChangeListener& onChange;
    MetaDataChange change;
    int depth = 0;

    void Report(ChangeType type, std::string oldType, std::string newType) {
        change.changeType = type;
        change.oldTypeFullName = std::move(oldType);
        change.newTypeFullName = std::move(newType);
        onChange(change);
    }

    // Presence is tested against the same kind of list, so a type that moved from components to
    // buffers counts as absent on both sides: it yields AddBuffer and RemoveComponent, and its
    // fields are not compared.
    void ReportTypes(const std::vector<SerializedStructMetaData>& from, const WorldMetaData& other,
                     bool inComponents, ChangeType type, bool added) {
        for (const auto& d : from) {
            const bool present = inComponents ? other.IsComponent(d.fullName) : other.IsBuffer(d.fullName);
            if (present) continue;
            change.parentFields.clear();
            change.parentTypeFullName = d.fullName;
            Report(type, added ? "" : d.fullName, added ? d.fullName : "");
        }
    }

    // The name goes to the front, so parentFields runs from the innermost field outward. It is
    // taken off again after the call, leaving the path as the caller had it for the next sibling
    // field.
    void ReportField(ChangeType type, const std::string& name, std::string oldType, std::string newType) {
        change.parentFields.insert(change.parentFields.begin(), name);
        Report(type, std::move(oldType), std::move(newType));
        change.parentFields.erase(change.parentFields.begin());
    }

    void CompareStructs(const SerializedStructMetaData& oldStruct, const SerializedStructMetaData& newStruct) {
        // Struct fields recurse through types the schema validated as acyclic; the bound keeps a
        // hand-made schema from recursing without end.
        if (++depth > WorldMetaData::kMaxNesting) {
            // The early exit must undo the increment too, or siblings compared later would hit the
            // bound too soon. Differences below the bound are not reported.
            --depth;
            return;
        }
        // Starts with all new fields and loses those matched by name; what remains was added. With
        // old fields {a, b} and new fields {b, c}, a goes to removed, b is matched and erased, and
        // c stays in added. A renamed field therefore shows up as one added and one removed.
        std::vector<FieldMeta> added = newStruct.fields;
        std::vector<FieldMeta> removed;
        struct Converted {
            std::string oldType, newType, name;
        };
        std::vector<Converted> converted;
        for (const auto& oldField : oldStruct.fields) {
            auto it = std::find_if(added.begin(), added.end(),
                                   [&](const FieldMeta& f) { return f.name == oldField.name; });
            if (it == added.end()) {
                removed.push_back(oldField);
                continue;
            }
            // Copied, because erasing the element invalidates the iterator and anything that
            // refers to it.
            const FieldMeta newField = *it;
            added.erase(it);
            const bool oldIsEnum = oldMeta.IsEnum(oldField.typeFullName);
            const bool newIsEnum = newMeta.IsEnum(newField.typeFullName);
            // A type that kept its name but turned into an enum, or stopped being one, also counts
            // as converted. The branches below can thus rely on equal type names and on both sides
            // agreeing about being an enum.
            if (oldField.typeFullName != newField.typeFullName || oldIsEnum != newIsEnum) {
                converted.push_back({oldField.typeFullName, newField.typeFullName, oldField.name});
            } else if (newIsEnum) {
                const EnumMetaData* oldEnum = oldMeta.GetEnumMeta(oldField.typeFullName);
                const EnumMetaData* newEnum = newMeta.GetEnumMeta(newField.typeFullName);
                if (!newEnum->SameAs(*oldEnum))
                    ReportField(ChangeType::EnumChanged, oldField.name, oldEnum->fullName, newEnum->fullName);
            } else if (const auto* newNested = newMeta.GetAnyStructMeta(newField.typeFullName)) {
                if (const auto* oldNested = oldMeta.GetAnyStructMeta(oldField.typeFullName)) {
                    // The struct field's name stays in the path while its members are compared, so
                    // a change to c inside field b is reported with parentFields {c, b}.
                    change.parentFields.insert(change.parentFields.begin(), oldField.name);
                    CompareStructs(*oldNested, *newNested);
                    change.parentFields.erase(change.parentFields.begin());
                }
            }
        }
        // Enum changes and differences inside nested structs were already reported during the
        // loop. The lists follow in a fixed order: added, removed, converted.
        for (const auto& f : added) ReportField(ChangeType::AddField, f.name, "", f.typeFullName);
        for (const auto& f : removed) ReportField(ChangeType::RemoveField, f.name, f.typeFullName, "");
        for (const auto& c : converted) ReportField(ChangeType::ConvertField, c.name, c.oldType, c.newType);
        --depth;
    }

    void Run() {
        // The short-name maps travel with each change and must be filled before the first report.
        // A failure here leaves the walk before the listener has been called.
        change.newToShort = newMeta.CreateShortNames();
        change.oldToShort = oldMeta.CreateShortNames();
        ReportTypes(newMeta.components, oldMeta, true, ChangeType::AddComponent, true);
        ReportTypes(oldMeta.components, newMeta, true, ChangeType::RemoveComponent, false);
        ReportTypes(newMeta.buffers, oldMeta, false, ChangeType::AddBuffer, true);
        ReportTypes(oldMeta.buffers, newMeta, false, ChangeType::RemoveBuffer, false);
        auto shared = [&](const std::vector<SerializedStructMetaData>& newList, bool components) {
            for (const auto& n : newList) {
                const auto* o = components ? oldMeta.GetComponentMeta(n.fullName) : oldMeta.GetBufferMeta(n.fullName);
                // Missing from the old schema means the type was already reported as added, so
                // there is nothing to compare it with.
                if (!o) continue;
                change.parentFields.clear();
                change.parentTypeFullName = n.fullName;
                CompareStructs(*o, n);
            }
        };
        shared(newMeta.components, true);
        shared(newMeta.buffers, false);
    }
};

// Falls back to the full name when the map has no entry; this also covers the empty name on the
// unused side of an added or removed type.
std::string ShortOf(const std::map<std::string, std::string>& names, const std::string& full) {
    auto it = names.find(full);
    return it == names.end() ? full : it->second;
}

}  // namespace

void MigrationManager::IterateMetaDataDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta,
                                            const ChangeListener& onChange) {
    Walk walk{oldMeta, newMeta, onChange, {}};
    walk.Run();
}

// Appends to sb without clearing it, so several comparisons can be collected in one string.
int MigrationManager::LogDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta, std::string& sb) {
    int count = 0;
    IterateMetaDataDiffs(oldMeta, newMeta, [&](const MetaDataChange& c) {
        ++count;
        const std::string oldShort = ShortOf(c.oldToShort, c.oldTypeFullName);
        const std::string newShort = ShortOf(c.newToShort, c.newTypeFullName);
        std::string field, where;
        if (!c.parentFields.empty()) {
            field = c.parentFields.front();
            // The enclosing fields are joined from the inside out, ending with the full name of
            // the component or buffer. For parentFields {c, b} in type A, field is "c" and where
            // becomes "b_A".
            for (std::size_t i = 1; i < c.parentFields.size(); ++i) where += c.parentFields[i] + "_";
        }
        where += c.parentTypeFullName;
        switch (c.changeType) {
            case ChangeType::AddComponent: sb += "component " + newShort + " added"; break;
            case ChangeType::RemoveComponent: sb += "component " + oldShort + " removed"; break;
            case ChangeType::AddBuffer: sb += "buffer " + newShort + " added"; break;
            case ChangeType::RemoveBuffer: sb += "buffer " + oldShort + " removed"; break;
            case ChangeType::AddField: sb += newShort + " " + field + " field added in " + where; break;
            case ChangeType::RemoveField: sb += oldShort + " " + field + " field removed in " + where; break;
            case ChangeType::ConvertField:
                sb += oldShort + " -> " + newShort + " " + field + " field converted in " + where;
                break;
            case ChangeType::EnumChanged: {
                const auto* o = oldMeta.GetEnumMeta(c.oldTypeFullName);
                const auto* n = newMeta.GetEnumMeta(c.newTypeFullName);
                sb += field + "'s enum " + oldShort + " values changed from " + (o ? o->PrintValues() : "NoItems") +
                      " to " + (n ? n->PrintValues() : "NoItems") + " in " + where;
                break;
            }
        }
        sb += "\n";
    });
    return count;
}

}  // namespace KestruneTools::ECSGame::DataMigration
