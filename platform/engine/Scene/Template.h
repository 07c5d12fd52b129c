#pragma once
// A template: the JSON description of an object tree (name, active flag, transform, components
// by registered class name with their fields by name, children), or of a whole scene (its
// top-level objects). Inside a description, references to objects and components of the same
// tree are relative paths and resources are named; content/README.md documents the format.
// Templates are immutable once made; engine::Instantiate builds objects from them.
#include "platform/engine/Scene/Ref.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
using Json = nlohmann::ordered_json;

class Template {
public:
    explicit Template(Json description, std::string name = {}, std::vector<Ref<Object>> externals = {});

    // Parses a description; null (logged, naming `name`) when the text is not valid JSON, nests
    // deeper than JsonInput::kMaxDepth, or is not a JSON object.
    static std::shared_ptr<const Template> Parse(std::string_view text, std::string name = {});
    // The description of a live object and its subtree. References to objects outside the
    // subtree are kept as they are (through externals()), so a copy built from it points at
    // the same outside objects; references inside point into the copy.
    static Template Describe(SceneObject& root);

    const Json& description() const { return description_; }
    // The resource name it was loaded by ("templates/UI/Item"); empty for others.
    const std::string& name() const { return name_; }
    // A scene description ({"objects": [...]}) rather than one object tree.
    bool isScene() const;
    const std::vector<Ref<Object>>& externals() const { return externals_; }

private:
    Json description_;
    std::string name_;
    std::vector<Ref<Object>> externals_;
};

// A component field holding a template by resource name: {"resource": "templates/UI/Item"}.
using TemplateAsset = std::shared_ptr<const Template>;

}  // namespace engine
