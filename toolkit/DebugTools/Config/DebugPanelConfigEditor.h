#pragma once
// The editor of one config's members: a list of rows, top to bottom in declaration order, each
// a value editor (numbers and switches) or a read-only label (enumerations, list lengths,
// record titles, texts), indented by nesting depth.
//
// The member walk on an object of class C: C's read-write properties (registered ones, those
// of its bases included), then its fields, those of its registered bases first (their private
// fields left out), each in declaration order. Per member: one marked NonSerialized is left
// out; float, double, int and bool get an editor; an enumeration a label "name = Value"; a list
// a label "name(count)" and then, per element, a record element's index label and its walk
// two levels in, or the element's own row one level in named "name[i]"; a described record (a
// struct of described fields, or a type registered as serializable) a title label and its walk
// one level in; a text a label of its name; anything else (references, colours, vectors) no
// row. Labels keep the text of the last rebuild; editors re-read on Show.
//
// Editors reach their values through ConfigMemberPath, never by address.
#include "platform/engine/Scene/Component.h"
#include "toolkit/DebugTools/Config/ConfigMemberPath.h"
#include "toolkit/DebugTools/Config/IDebugPanelParamEditor.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"

#include <memory>
#include <string>
#include <vector>

namespace KestruneTools {

class DebugPanelConfigEditor : public engine::Component {
public:
    enum class RowKind { Label, Bool, Int, Float, Double };
    struct Row {
        RowKind kind = RowKind::Label;
        int indent = 0;
        DebugControl* control = nullptr;  // the label, or the editor's control
        IDebugPanelParamEditor* editor = nullptr;  // none for a label
    };

    virtual BalanceSettingsBase* configInstance() const = 0;

    // Drops every row and, when there is a config, walks it at indent 0 and shows the values.
    void UpdateView();
    // Show() on every editor, in order.
    void Show();

    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<std::unique_ptr<IDebugPanelParamEditor>>& editors() const { return editors_; }
    // The first row whose shown name is `name`; null when none.
    const Row* FindRow(const std::string& name) const;

protected:
    // A page the tab already filled keeps its rows.
    void Awake() override {
        if (rows_.empty()) UpdateView();
    }

private:
    void Walk(const reflect::TypeInfo& type, const ConfigMemberPath& path, int indent);
    void Dispatch(const std::string& name, const reflect::TypeInfo& kind, const ConfigMemberPath& path,
                  bool isProperty, bool isElement, int indent);
    void AddLabel(const std::string& text, int indent);
    template <class Editor, class T>
    void AddEditor(RowKind kind, const std::string& name, int indent, const ConfigMemberPath& path);

    std::vector<Row> rows_;
    std::vector<std::unique_ptr<IDebugPanelParamEditor>> editors_;
    std::vector<std::unique_ptr<DebugLabel>> labels_;
};

}  // namespace KestruneTools
