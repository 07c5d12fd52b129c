/*
 * Walks the reflected members of a config and turns them into a flat list of rows. Walk gathers
 * the properties and fields of a class and hands each to Dispatch, which adds an editor or a
 * label, or goes back into Walk for a nested record. The rows only point at controls, while
 * editors_ and labels_ own them, so the three lists are cleared and filled together. Editors get
 * their values in Show, after the walk has finished.
 */
#include "toolkit/DebugTools/Config/DebugPanelConfigEditor.h"

#include "platform/render/Color.h"
#include "toolkit/DebugTools/Config/DebugPanelBoolEditor.h"
#include "toolkit/DebugTools/Config/DebugPanelDoubleEditor.h"
#include "toolkit/DebugTools/Config/DebugPanelFloatEditor.h"
#include "toolkit/DebugTools/Config/DebugPanelIntEditor.h"
#include "toolkit/DebugTools/Config/DebugPanelParamEditorLabel.h"
#include "toolkit/DebugTools/Config/NonSerialized.h"

#include <fmt/format.h>

#include <cstdint>

namespace KestruneTools {
namespace {

bool IsRecord(const reflect::TypeInfo& t) {
    if (t.IsSerializable()) return true;
    // Color is a struct with fields too, but it is excluded here so that it gets no title and no
    // rows for its channels.
    return t.IsStruct() && !t.Fields().empty() && &t != &reflect::TypeOf<render::Color>();
}

// The declaring class travels with the member, because ConfigMemberPath must convert the object to
// that class before it can reach the member.
struct FieldOf {
    const reflect::TypeInfo* owner;
    const reflect::Field* field;
};
struct PropertyOf {
    const reflect::TypeInfo* owner;
    const reflect::Property* property;
};

// Fields of the registered bases first (without their private ones), then the type's own.
void CollectFields(const reflect::TypeInfo& type, bool own, std::vector<FieldOf>& out, int depth = 0) {
    if (depth > 32) return;
    for (const auto& b : type.Bases())
        if (!b.isInterface && b.upcast) CollectFields(*b.type, false, out, depth + 1);
    // Private fields are kept only for the class the walk started at; the recursive calls pass own
    // as false and so drop those of the bases.
    for (const reflect::Field& f : type.Fields())
        if (own || f.Visibility() != reflect::Access::Private) out.push_back({&type, &f});
}

void CollectProperties(const reflect::TypeInfo& type, std::vector<PropertyOf>& out, int depth = 0) {
    if (depth > 32) return;
    for (const auto& b : type.Bases())
        if (!b.isInterface && b.upcast) CollectProperties(*b.type, out, depth + 1);
    // An editor needs both to read and to write, and a path has no place for an indexer's
    // argument, so other properties are passed over.
    for (const reflect::Property& p : type.Properties())
        if (!p.IsStatic() && !p.IsIndexer() && p.CanRead() && p.CanWrite()) out.push_back({&type, &p});
}

}  // namespace

void DebugPanelConfigEditor::UpdateView() {
    // Rows hold raw pointers into the two lists below, so they go first. Row pointers and controls
    // that callers took earlier are invalid from here on.
    rows_.clear();
    editors_.clear();
    labels_.clear();
    BalanceSettingsBase* config = configInstance();
    if (!config) return;
    const std::optional<ConfigMemberPath::Place> root = ConfigMemberPath::Root(*config);
    if (!root) {
        AddLabel(config->ConfigName() + ": its class is not registered, so its members cannot be shown", 0);
        return;
    }
    Walk(*root->type, ConfigMemberPath(*config), 0);
    Show();
}

void DebugPanelConfigEditor::Show() {
    for (const auto& e : editors_) e->Show();
}

const DebugPanelConfigEditor::Row* DebugPanelConfigEditor::FindRow(const std::string& name) const {
    for (const Row& r : rows_)
        if (r.control && r.control->text == name) return &r;
    return nullptr;
}

void DebugPanelConfigEditor::Walk(const reflect::TypeInfo& type, const ConfigMemberPath& path, int indent) {
    if (indent > 64) return;  // a record that holds itself through lists would never end
    std::vector<PropertyOf> properties;
    CollectProperties(type, properties);
    for (const PropertyOf& p : properties) {
        if (p.property->FindMarker<NonSerialized>()) continue;
        ConfigMemberPath::Step step;
        step.owner = p.owner;
        step.property = p.property;
        Dispatch(p.property->Name(), p.property->Type(), path.With(step), true, false, indent);
    }
    std::vector<FieldOf> fields;
    CollectFields(type, true, fields);
    for (const FieldOf& f : fields) {
        if (f.field->FindMarker<NonSerialized>()) continue;
        ConfigMemberPath::Step step;
        step.owner = f.owner;
        step.field = f.field;
        Dispatch(f.field->Name(), f.field->Type(), path.With(step), false, false, indent);
    }
}

void DebugPanelConfigEditor::AddLabel(const std::string& text, int indent) {
    auto label = std::make_unique<DebugLabel>();
    DebugPanelParamEditorLabel::Show(*label, text, indent);
    // The raw pointer stays good after the move below, since moving a unique_ptr does not move the
    // label it owns.
    rows_.push_back({RowKind::Label, indent, label.get(), nullptr});
    labels_.push_back(std::move(label));
}

template <class Editor, class T>
void DebugPanelConfigEditor::AddEditor(RowKind kind, const std::string& name, int indent,
                                       const ConfigMemberPath& path) {
    auto editor = std::make_unique<Editor>();
    // Both lambdas keep their own copy of the path, as the caller's is a temporary. The result of
    // Write is dropped, so a refused write is silent here.
    editor->Init(
        name, indent, [path] { return path.Read<T>(); }, [path](T v) { path.Write<T>(v); });
    rows_.push_back({kind, indent, &editor->control(), editor.get()});
    editors_.push_back(std::move(editor));
}

void DebugPanelConfigEditor::Dispatch(const std::string& name, const reflect::TypeInfo& kind,
                                      const ConfigMemberPath& path, bool isProperty, bool isElement, int indent) {
    using reflect::TypeOf;
    // Types are compared by the address of their descriptor, so only exactly these types match: an
    // int64 member does not get the int editor.
    if (&kind == &TypeOf<float>()) return AddEditor<DebugPanelFloatEditor, float>(RowKind::Float, name, indent, path);
    if (&kind == &TypeOf<double>()) return AddEditor<DebugPanelDoubleEditor, double>(RowKind::Double, name, indent, path);
    if (&kind == &TypeOf<std::int32_t>()) return AddEditor<DebugPanelIntEditor, int>(RowKind::Int, name, indent, path);
    if (&kind == &TypeOf<bool>()) return AddEditor<DebugPanelBoolEditor, bool>(RowKind::Bool, name, indent, path);
    if (kind.IsEnum()) {
        std::string valueName = "?";
        const reflect::Value v = path.ReadValue();
        if (!v.Empty()) {
            const std::int64_t n = v.EnumAsInt();
            const std::string* known = kind.EnumName(n);
            // A number without a name is shown as it is, for example "mode = 7"; the "?" remains
            // when the value cannot be read.
            valueName = known ? *known : fmt::format("{}", n);
        }
        return AddLabel(name + " = " + valueName, indent);
    }
    if (kind.IsList()) {
        // A property's value has no address for Resolve to return, so a list held by a property
        // gets its label but no element rows.
        const std::optional<ConfigMemberPath::Place> at = isProperty ? std::nullopt : path.Resolve();
        const std::size_t count = at && kind.Ops().listSize ? kind.Ops().listSize(at->object) : 0;
        AddLabel(fmt::format("{0}({1})", name, count), indent);
        // The elements of a list inside a list have no path of their own: its length only.
        if (!at || isElement || !kind.ElementType()) return;
        const reflect::TypeInfo& element = *kind.ElementType();
        // A list at indent 1 with two records gives its label at 1, then "0" at 2 with its members
        // at 3, then "1" in the same way. Plain numbers instead give name[0] and name[1] at 2.
        for (std::size_t i = 0; i < count; ++i) {
            const ConfigMemberPath elementPath = path.WithIndex(i);
            if (IsRecord(element)) {
                AddLabel(fmt::format("{}", i), indent + 1);
                Walk(element, elementPath, indent + 2);
            } else {
                // Passing isElement stops a nested list at its length: a step holds a single
                // index, and a further WithIndex would overwrite the one set here.
                Dispatch(fmt::format("{0}[{1}]", name, i), element, elementPath, false, true, indent + 1);
            }
        }
        return;
    }
    if (&kind == &TypeOf<std::string>()) return AddLabel(name, indent);
    if (IsRecord(kind)) {
        AddLabel(name, indent);
        // A record held by a property shows its title only, since a path cannot continue through a
        // property to the record's members.
        if (!isProperty) Walk(kind, path, indent + 1);
        return;
    }
    // References, colours, vectors and the like have no row.
}

}  // namespace KestruneTools
