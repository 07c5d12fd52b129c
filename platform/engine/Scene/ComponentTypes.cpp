/*
 * Keeps the lookup tables through which templates create components by name and read or write
 * reference and resource fields. Registration fills them, and lookups return pointers into them or
 * null. They are built on first use, with the entry for template-valued fields already in place,
 * and are not freed.
 */
#include "platform/engine/Scene/ComponentTypes.h"

#include "platform/engine/Scene/Resources.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

// Both map kinds keep their elements in place when others are added, so pointers handed out by the
// lookups stay valid. std::less<> lets Find search with a string_view without building a string.
struct Tables {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentType> byId;
    std::unordered_map<const reflect::TypeInfo*, RefFieldType> refs;
    std::unordered_map<const reflect::TypeInfo*, ResourceFieldType> resources;
};

Tables* MakeTables() {
    auto* t = new Tables;
    // Template fields name their template by resource name.
    ResourceFieldType templates;
    templates.load = [](void* slot, const std::string& name) {
        auto& asset = *static_cast<TemplateAsset*>(slot);
        // An empty name clears the slot and counts as success, unlike an unknown name, which
        // leaves the slot alone.
        if (name.empty()) {
            asset.reset();
            return true;
        }
        auto loaded = Resources::LoadTemplate(name);
        if (!loaded) return false;
        asset = std::move(loaded);
        return true;
    };
    templates.name = [](const void* slot) {
        const auto& asset = *static_cast<const TemplateAsset*>(slot);
        return asset ? asset->name() : std::string();
    };
    t->resources[&reflect::TypeOf<TemplateAsset>()] = templates;
    return t;
}

Tables& T() {
    static Tables* t = MakeTables();
    return *t;
}

}  // namespace

// Registering a name or a class again replaces its earlier entry.
void ComponentTypes::Add(const ComponentType& type) {
    T().byName.insert_or_assign(type.type->FullName(), type);
    T().byId.insert_or_assign(type.id, type);
}

const ComponentType* ComponentTypes::Find(std::string_view fullName) {
    auto it = T().byName.find(fullName);
    return it == T().byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentTypes::Of(const Component& component) {
    // typeid gives the object's exact class, so an unregistered subclass of a registered class
    // yields null.
    auto it = T().byId.find(std::type_index(typeid(component)));
    return it == T().byId.end() ? nullptr : &it->second;
}

void ComponentTypes::AddRefField(const reflect::TypeInfo& type, const RefFieldType& ops) { T().refs[&type] = ops; }

const RefFieldType* ComponentTypes::RefField(const reflect::TypeInfo& type) {
    auto it = T().refs.find(&type);
    return it == T().refs.end() ? nullptr : &it->second;
}

void ComponentTypes::AddResourceField(const reflect::TypeInfo& type, const ResourceFieldType& ops) {
    T().resources[&type] = ops;
}

const ResourceFieldType* ComponentTypes::ResourceField(const reflect::TypeInfo& type) {
    auto it = T().resources.find(&type);
    return it == T().resources.end() ? nullptr : &it->second;
}

}  // namespace engine
