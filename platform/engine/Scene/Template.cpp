/*
 * Makes templates from JSON text and from live object trees. Describe runs a Describer over the
 * tree twice: Index first gives each object and registered component a location, then ObjectJson
 * writes the tree and looks references up in that index. Targets not in the index are collected as
 * externals and written by their number. Values equal to a new object's defaults are left out of
 * the description.
 */
#include "platform/engine/Scene/Template.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Json/JsonInput.h"
#include "platform/engine/Scene/TemplatePath.h"
#include "platform/engine/Scene/TemplateValues.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <unordered_map>

namespace engine {
namespace {

// The readable class name for log messages, or the raw typeid name when demangling fails.
// __cxa_demangle allocates its result with malloc, so it is released with free, which also accepts
// null.
std::string ClassName(const Component& c) {
    int status = 0;
    char* text = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && text ? text : typeid(c).name();
    std::free(text);
    return out;
}

struct Location {
    std::string path;
    int component = -1;  // index in the object's "components" list; -1 for the object
};

// Good for one Run, which moves externals_ out into the template.
class Describer {
public:
    explicit Describer(SceneObject& root) : root_(root) {}

    Template Run() {
        // The whole tree is indexed before anything is written, because a component may refer to
        // an object that comes later in the tree.
        Index(root_, "");
        Json out = ObjectJson(root_);
        return Template(std::move(out), std::string(), std::move(externals_));
    }

private:
    void Index(SceneObject& o, const std::string& path) {
        where_[&o] = {path, -1};
        // The Transform shares its object's location, so a reference to it is written as a plain
        // path without a component index.
        where_[&o.transform()] = {path, -1};
        // Counts only the components that ObjectJson will write, so both loops must skip the same
        // ones. With a Transform, a registered A, an unregistered B and a registered C, C is
        // component 3 of the object but gets index 1 here.
        int described = 0;
        for (int i = 1; i < o.componentCount(); ++i) {
            Component* c = o.GetComponentAt(i);
            if (c->IsDestroying()) continue;
            if (ComponentTypes::Of(*c)) where_[c] = {path, described++};
        }
        for (Transform* child : o.transform().children()) {
            if (child->gameObject().IsDestroying()) continue;
            const std::string seg = TemplatePath::Segment(*child);
            // The top object has the path "", its child "Panel" has "Panel", and that child's
            // second "Item" has "Panel/Item[1]".
            Index(child->gameObject(), path.empty() ? seg : path + "/" + seg);
        }
    }

    Json Reference(engine::Object* target) {
        auto it = where_.find(target);
        if (it == where_.end()) {
            // The number is the position just filled, so the first external is 0. Two references
            // to the same outside object take two entries.
            externals_.emplace_back(target);
            return Json{{"external", externals_.size() - 1}};
        }
        Json r{{"ref", it->second.path}};
        if (it->second.component >= 0) r["component"] = it->second.component;
        return r;
    }

    Json ObjectJson(SceneObject& o) {
        Json j = Json::object();
        j["name"] = o.name();
        if (!o.activeSelf()) j["active"] = false;
        if (o.layer() != 0) j["layer"] = o.layer();
        const Transform& t = o.transform();
        Json tr = Json::object();
        if (t.localPosition() != glm::vec3(0.0f))
            tr["position"] = {t.localPosition().x, t.localPosition().y, t.localPosition().z};
        // The glm::quat constructor takes w first, so this is the identity rotation, while the
        // JSON array lists x, y, z, w.
        if (t.localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            tr["rotation"] = {t.localRotation().x, t.localRotation().y, t.localRotation().z, t.localRotation().w};
        if (t.localScale() != glm::vec3(1.0f))
            tr["scale"] = {t.localScale().x, t.localScale().y, t.localScale().z};
        if (!tr.empty()) j["transform"] = std::move(tr);

        Json comps = Json::array();
        auto refs = [this](const RefFieldType&, engine::Object* target) { return Reference(target); };
        // Starts at 1 because component 0 is the Transform, already written under "transform".
        for (int i = 1; i < o.componentCount(); ++i) {
            Component* c = o.GetComponentAt(i);
            if (c->IsDestroying()) continue;
            const ComponentType* type = ComponentTypes::Of(*c);
            if (!type) {
                Log::Error("copy of '{0}': component {1} is left out, its class is not registered for templates",
                           o.name(), ClassName(*c));
                // Leaves no gap in the list; Index gave this component no location, so a reference
                // to it is written as external.
                continue;
            }
            Json cj{{"type", type->type->FullName()}};
            if (!c->enabled()) cj["enabled"] = false;
            Json fields = TemplateValues::WriteFields(*type->type, type->self(*c), refs);
            if (!fields.empty()) cj["fields"] = std::move(fields);
            comps.push_back(std::move(cj));
        }
        if (!comps.empty()) j["components"] = std::move(comps);

        Json children = Json::array();
        for (Transform* child : o.transform().children())
            if (!child->gameObject().IsDestroying()) children.push_back(ObjectJson(child->gameObject()));
        if (!children.empty()) j["children"] = std::move(children);
        return j;
    }

    SceneObject& root_;
    std::unordered_map<const engine::Object*, Location> where_;
    std::vector<Ref<engine::Object>> externals_;
};

}  // namespace

Template::Template(Json description, std::string name, std::vector<Ref<Object>> externals)
    : description_(std::move(description)), name_(std::move(name)), externals_(std::move(externals)) {}

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string name) {
    Json j;
    try {
        j = JsonInput::ParseOrdered(text);
    } catch (const Json::exception& e) {
        Log::Error("template {0}: not valid JSON ({1})", name.empty() ? "(unnamed)" : name, JsonInput::Problem(e));
        return nullptr;
    }
    // Text such as [1] or 3 is valid JSON but describes no object, so it is refused as well.
    if (!j.is_object()) {
        Log::Error("template {0}: expected a JSON object, found {1}", name.empty() ? "(unnamed)" : name, j.type_name());
        return nullptr;
    }
    return std::make_shared<const Template>(std::move(j), std::move(name));
}

bool Template::isScene() const { return description_.is_object() && description_.contains("objects"); }

Template Template::Describe(SceneObject& root) { return Describer(root).Run(); }

}  // namespace engine
