/*
 * Builds live scene objects from JSON descriptions, and copies a live object by describing it and
 * building from that description. Builder works in two phases: Top creates a tree under an
 * inactive top object and queues its references, then Finish resolves them and sets the active
 * flags. So a reference may point to an object built later, and Awake runs with the fields already
 * filled. A bad key or value inside an object's description is logged and skipped, and the rest is
 * still built.
 */
#include "platform/engine/Scene/Instantiate.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Json/JsonInput.h"
#include "platform/engine/Scene/Scene.h"
#include "platform/engine/Scene/TemplatePath.h"
#include "platform/engine/Scene/TemplateValues.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine {
namespace {

bool Fail(const std::string& where, const std::string& what) {
    Log::Error("{0}: {1}", where, what);
    return false;
}

// A list index written as a JSON number: -1 when it is none.
std::int64_t IndexOf(const Json& j) {
    if (!j.is_number_integer()) return -1;
    // Clamped so that no large number wraps: 18446744073709551615 would read as -1 when signed,
    // but becomes INT64_MAX and then fails the caller's upper bound. Every negative number becomes
    // -1.
    return j.is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(j.get<std::uint64_t>(), INT64_MAX))
                                  : std::max<std::int64_t>(j.get<std::int64_t>(), -1);
}

// Serves one build: the lists below grow with each Top call and are not cleared. The template is
// held by reference and must outlive the builder.
class Builder {
public:
    explicit Builder(const Template& source)
        : source_(source), label_(source.name().empty() ? std::string("template") : "template " + source.name()) {}

    // The top object, built inactive; Finish activates it.
    SceneObject* Top(const Json& desc, Transform* parent, Scene* scene) {
        // Checked before anything is created, so a null result leaves no object behind.
        if (!desc.is_object()) {
            Fail(label_, "expected an object description, found " + std::string(desc.type_name()));
            return nullptr;
        }
        std::string name = Name(desc, label_);
        SceneObject& top = scene ? scene->CreateObject(std::move(name)) : SceneObject::Create(std::move(name), parent);
        // Must come before Fill: on an active object, Awake would run inside AddComponent, before
        // the fields are read and the references resolved.
        top.SetActive(false);
        // Added before Fill, which compares with tops_.back() to recognise the top object.
        tops_.push_back(&top.transform());
        // A scene has several top objects, so its paths begin with the top's name; in a single
        // template they start empty, below the top.
        Fill(top, desc, scene ? top.name() : std::string(), 1);
        return &top;
    }

    // References resolved, then each top object takes its active flag.
    void Finish(const std::vector<const Json*>& descs, bool scene) {
        // All references are resolved before the first activation, because activating one top runs
        // Awake, which may follow a reference into another. `descs` must match tops_ one to one
        // and in the same order.
        for (auto& p : pending_) Resolve(p, scene);
        for (std::size_t i = 0; i < tops_.size(); ++i) {
            const Json& d = *descs[i];
            // A value that is not a boolean was already logged by Fill and counts as true here.
            const bool active = d.contains("active") && d["active"].is_boolean() ? d["active"].get<bool>() : true;
            tops_[i]->gameObject().SetActive(active);
        }
    }

private:
    // `slot` points at a field inside a live component and `ops` into the ComponentTypes table, so
    // both must stay in place until Finish. The JSON value is a copy.
    struct Pending {
        void* slot;
        const RefFieldType* ops;
        Json value;
        std::string where;
    };

    std::string Where(const std::string& path) const { return label_ + (path.empty() ? std::string() : " " + path); }

    static std::string Name(const Json& desc, const std::string& where) {
        auto it = desc.find("name");
        if (it == desc.end()) return "SceneObject";
        if (!it->is_string()) {
            Fail(where, "\"name\" must be a text");
            return "SceneObject";
        }
        return it->get<std::string>();
    }

    // `depth` counts the objects from the top one (1) down to `o`.
    void Fill(SceneObject& o, const Json& desc, const std::string& path, int depth) {
        const std::string where = Where(path);
        // Components and children wait until after this loop, so layer and transform are set
        // first, whatever the order of the keys.
        for (const auto& [key, value] : desc.items()) {
            if (key == "name" || key == "components" || key == "children") continue;
            if (key == "active") {
                // The top's flag is left to Finish. Other objects can take theirs at once, since
                // the inactive top keeps the whole tree inactive.
                if (!value.is_boolean()) Fail(where, "\"active\" must be true or false");
                else if (tops_.back() != &o.transform()) o.SetActive(value.get<bool>());
            } else if (key == "layer") {
                const std::int64_t layer = IndexOf(value);  // -1 for anything but a whole number >= 0
                if (layer < 0 || layer >= SceneObject::kLayerCount)
                    Fail(where, "\"layer\" must be a whole number from 0 to " +
                                    std::to_string(SceneObject::kLayerCount - 1) + ", found " + value.dump());
                else
                    o.SetLayer(static_cast<int>(layer));
            } else if (key == "transform") {
                ReadTransform(o.transform(), value, where);
            } else {
                Fail(where, "unknown key \"" + JsonInput::ExcerptText(key) + "\"");
            }
        }
        // A component that fails is still added, as null, so that later list positions keep their
        // meaning for references by index.
        auto& created = components_[&o];
        if (auto it = desc.find("components"); it != desc.end()) {
            if (!it->is_array()) Fail(where, "\"components\" must be a list");
            else
                for (const Json& cd : *it) created.push_back(AddComponent(o, cd, where));
        }
        if (auto it = desc.find("children"); it != desc.end()) {
            if (!it->is_array()) {
                Fail(where, "\"children\" must be a list");
                return;
            }
            // Bounds the recursion. The top is at depth 1, so an object at depth kMaxTemplateDepth
            // is still built, but its children are not; an empty list there is no error.
            if (depth >= kMaxTemplateDepth && !it->empty()) {
                Fail(where, "objects nested deeper than " + std::to_string(kMaxTemplateDepth) +
                                " levels; the children of this object are left out");
                return;
            }
            for (const Json& child : *it) {
                if (!child.is_object()) {
                    Fail(where, "a child must be an object description");
                    continue;
                }
                // Created under its parent first, because the path segment is taken from the live
                // transform.
                SceneObject& c = SceneObject::Create(Name(child, where), &o.transform());
                const std::string seg = TemplatePath::Segment(c.transform());
                // The path only labels log messages, for example "Arm/Hand"; references are looked
                // up from the live transforms later.
                Fill(c, child, path.empty() ? seg : path + "/" + seg, depth + 1);
            }
        }
    }

    void ReadTransform(Transform& t, const Json& j, const std::string& where) {
        if (!j.is_object()) {
            Fail(where, "\"transform\" must be an object");
            return;
        }
        // "euler" and "rotation" both set the local rotation, so when both are given the one
        // visited last stands.
        for (const auto& [key, value] : j.items()) {
            const std::string w = where + ".transform." + JsonInput::ExcerptText(key);
            if (key == "position" || key == "scale" || key == "euler") {
                glm::vec3 v(0.0f);
                // A value that cannot be read leaves that part of the transform as it was.
                if (!TemplateValues::Read(value, reflect::TypeOf<glm::vec3>(), &v, w)) continue;
                if (key == "position") t.SetLocalPosition(v);
                else if (key == "scale") t.SetLocalScale(v);
                else t.SetLocalEulerAngles(v);
            } else if (key == "rotation") {
                // glm::quat's constructor takes w first, so this is the identity rotation.
                glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
                if (TemplateValues::Read(value, reflect::TypeOf<glm::quat>(), &q, w)) t.SetLocalRotation(q);
            } else {
                Fail(where + ".transform", "unknown key \"" + JsonInput::ExcerptText(key) + "\"");
            }
        }
    }

    // Null is returned only before the component exists. Once it is added, a bad key or field is
    // logged and the component is kept.
    Component* AddComponent(SceneObject& o, const Json& cd, const std::string& where) {
        // The order matters: "type" may be looked up on a const JSON value only once it is known
        // to be there.
        if (!cd.is_object() || !cd.contains("type") || !cd["type"].is_string()) {
            Fail(where, "a component must be an object with a \"type\" name");
            return nullptr;
        }
        const std::string& typeName = cd["type"].get_ref<const std::string&>();
        const ComponentType* type = ComponentTypes::Find(typeName);
        if (!type) {
            Fail(where, "unknown component class \"" + JsonInput::ExcerptText(typeName) + "\"");
            return nullptr;
        }
        Component& c = type->add(o);
        const std::string w = where + " " + JsonInput::ExcerptText(typeName);
        for (const auto& [key, value] : cd.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                // The object is still inactive, so this settles whether OnEnable follows at
                // activation and calls nothing now.
                if (value.is_boolean()) c.SetEnabled(value.get<bool>());
                else Fail(w, "\"enabled\" must be true or false");
            } else if (key == "fields") {
                // self gives the address as the registered class, which can differ from the
                // Component address. References are queued, because their target may not have been
                // built yet.
                TemplateValues::ReadFields(value, *type->type, type->self(c), w,
                                           [this](void* slot, const RefFieldType& ops, const Json& v, const std::string& at) {
                                               pending_.push_back({slot, &ops, v, at});
                                           });
            } else {
                Fail(w, "unknown key \"" + JsonInput::ExcerptText(key) + "\"");
            }
        }
        return &c;
    }

    // A reference has one of two forms: "external" is an index into the template's list of outside
    // objects, while "ref" is a path inside the built tree, optionally with a "component". A value
    // without "external" must hold "ref", because the const lookup below does not check for it.
    void Resolve(const Pending& p, bool scene) {
        const Json& v = p.value;
        if (auto ext = v.find("external"); ext != v.end()) {
            const auto& list = source_.externals();
            const std::int64_t i = IndexOf(*ext);
            // The negative case is ruled out before the cast to unsigned. With two outside
            // objects, 0 and 1 pass, while 2 and the text "1" (read as -1) are refused.
            if (i < 0 || static_cast<std::uint64_t>(i) >= list.size()) {
                Fail(p.where, "unknown outside object " + JsonInput::Excerpt(*ext));
                return;
            }
            p.ops->set(p.slot, list[static_cast<std::size_t>(i)].get());
            return;
        }
        const Json& path = v["ref"];
        if (!path.is_string()) {
            Fail(p.where, "a reference path must be a text");
            return;
        }
        const std::string& text = path.get_ref<const std::string&>();
        // A scene path is looked up among all the tops, a template path from its single top.
        // front() exists, because a reference is queued only after its top was added.
        Transform* t = scene ? TemplatePath::Resolve(tops_, text) : TemplatePath::Resolve(*tops_.front(), text);
        if (!t) {
            Fail(p.where, "no object at \"" + JsonInput::ExcerptText(text) + "\"");
            return;
        }
        SceneObject& target = t->gameObject();
        if (p.ops->toSceneObject) {
            p.ops->set(p.slot, &target);
            return;
        }
        // With no component named, set does the matching: it refuses an object of the wrong class
        // and leaves the slot empty, so the loop can try one after another and stop at the first
        // that fits.
        auto it = v.find("component");
        if (it == v.end()) {
            // The object's first component of the field's class, its Transform counting first.
            for (int i = 0; i < target.componentCount(); ++i)
                if (p.ops->set(p.slot, target.GetComponentAt(i))) return;
            Fail(p.where, "\"" + JsonInput::ExcerptText(text) + "\" has no component of the field's class");
            return;
        }
        Component* chosen = nullptr;
        const auto& created = components_[&target];
        // The index counts the entries of the description's list, so the Transform is not
        // included. With the list A, an unknown class, B, index 2 gives B, and index 1 finds null
        // and is reported below.
        if (const std::int64_t i = IndexOf(*it); i >= 0 && static_cast<std::uint64_t>(i) < created.size()) {
            chosen = created[static_cast<std::size_t>(i)];
        } else if (it->is_string()) {
            for (Component* c : created) {
                const ComponentType* ct = c ? ComponentTypes::Of(*c) : nullptr;
                // By name, the first component whose exact class is registered under it is taken;
                // a subclass does not match.
                if (ct && ct->type->FullName() == it->get_ref<const std::string&>()) {
                    chosen = c;
                    break;
                }
            }
        }
        if (!chosen) {
            Fail(p.where, "\"" + JsonInput::ExcerptText(text) + "\" has no component " + JsonInput::Excerpt(*it));
            return;
        }
        if (!p.ops->set(p.slot, chosen))
            Fail(p.where, "component " + JsonInput::Excerpt(*it) + " of \"" + JsonInput::ExcerptText(text) +
                              "\" is not of the field's class");
    }

    const Template& source_;
    std::string label_;
    std::vector<Transform*> tops_;
    std::vector<Pending> pending_;
    // The components each object's description lists, in order (null where one failed).
    std::unordered_map<const SceneObject*, std::vector<Component*>> components_;
};

}  // namespace

// Null when the template is a scene or its description is not an object. Otherwise the object
// comes back with its active flag applied, so its Awake callbacks may already have run.
SceneObject* Instantiate(const Template& source, Transform* parent) {
    if (source.isScene()) {
        Fail(source.name().empty() ? "template" : "template " + source.name(), "a scene cannot be instantiated as an object");
        return nullptr;
    }
    Builder b(source);
    SceneObject* top = b.Top(source.description(), parent, nullptr);
    if (top) b.Finish({&source.description()}, false);
    return top;
}

SceneObject* Instantiate(const TemplateAsset& source, Transform* parent) {
    if (!source) {
        Log::Error("Instantiate: no template given");
        return nullptr;
    }
    return Instantiate(*source, parent);
}

SceneObject& Instantiate(SceneObject& original, Transform* parent) {
    Template described = Template::Describe(original);
    Json desc = described.description();
    // Described values are applied as local ones, which at the top are also world values. An
    // original at (1, 0, 0) under an unrotated, unscaled parent at (5, 0, 0) is therefore copied
    // to (6, 0, 0). Scale is not replaced. With a parent given, the described local transform is
    // used unchanged.
    if (!parent) {
        // At the top, the copy keeps the original's place in the world.
        const glm::vec3 p = original.transform().position();
        const glm::quat r = original.transform().rotation();
        desc["transform"]["position"] = {p.x, p.y, p.z};
        // Written as x, y, z, w, unlike the w-first order of glm::quat's constructor.
        desc["transform"]["rotation"] = {r.x, r.y, r.z, r.w};
    }
    // The list of outside objects must go along, because "external" entries in the description are
    // indices into it.
    Template copy(std::move(desc), std::string(), described.externals());
    return *Instantiate(copy, parent);
}

void InstantiateScene(const Template& source, Scene& scene) {
    const std::string label = source.name().empty() ? "scene" : "scene " + source.name();
    const Json& d = source.description();
    // isScene is tested first, so "objects" is looked up only in a scene's description.
    if (!source.isScene() || !d["objects"].is_array()) {
        Fail(label, "expected {\"objects\": [...]}");
        return;
    }
    Builder b(source);
    std::vector<const Json*> built;
    for (const Json& o : d["objects"]) {
        // Only descriptions that gave an object are kept, which keeps `built` in step with the
        // builder's tops: if the second of three is not an object, both lists hold the first and
        // the third.
        if (b.Top(o, nullptr, &scene)) built.push_back(&o);
    }
    // Runs after every top is built, so objects may refer to each other across tops in either
    // direction.
    b.Finish(built, true);
}

namespace detail {
// Finds the counterpart of a component in a copy made from its object's description. It counts the
// components before `original` that are registered and not being destroyed, as the others have no
// place in the copy. With Transform, A, an unregistered U, then B, the index for B is 1, so
// position 2 of the copy is read, just after its Transform and A.
Component* CopyOf(Component& original, SceneObject& copy) {
    SceneObject& from = original.gameObject();
    if (&original == &from.transform()) return &copy.transform();
    int index = 0;
    for (int i = 1; i < from.componentCount(); ++i) {
        Component* c = from.GetComponentAt(i);
        if (c == &original) break;
        if (!c->IsDestroying() && ComponentTypes::Of(*c)) ++index;
    }
    Component* found = copy.GetComponentAt(1 + index);
    // The position alone proves nothing when `original` itself was not copied, so a component of
    // another class gives null.
    return found && typeid(*found) == typeid(original) ? found : nullptr;
}
}  // namespace detail

}  // namespace engine
