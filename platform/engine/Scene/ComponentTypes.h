#pragma once
// The component classes that templates can create by name, and the field types that templates
// treat specially: references to scene objects and components (engine::Ref<T>) and references
// to resources (by resource name).
//
// A component class opts in once, from its module's registration function:
//   BOOST_DESCRIBE_CLASS(NeedleView, (engine::Component), (), (), (speed_, target_))
//   engine::RegisterComponent<NeedleView>(reg, "Sewing.NeedleView");
// Its described fields (public, protected and private) are then written and read by name. A
// class with no described fields is still creatable by name. A component class whose base is
// itself a registered component class names it with .Base<Parent>() on the returned builder, so
// that the base's fields take part as well.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/reflect/Registry.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

struct ComponentType {
    const reflect::TypeInfo* type = nullptr;
    std::type_index id = typeid(void);
    Component& (*add)(SceneObject& object) = nullptr;
    // The component as an object of `type` (for field access).
    void* (*self)(Component& component) = nullptr;
};

// How a template reads and writes a field of type Ref<T>.
struct RefFieldType {
    Object* (*get)(const void* slot) = nullptr;
    // False when `target` is not a T (the slot is then left empty).
    bool (*set)(void* slot, Object* target) = nullptr;
    bool toSceneObject = false;  // T is SceneObject
    bool toTransform = false;    // T is Transform
};

// How a template reads and writes a field that holds a resource by name.
struct ResourceFieldType {
    // False when no resource of that name exists (the slot is left as it was).
    bool (*load)(void* slot, const std::string& name) = nullptr;
    // The name of the resource in the slot; empty for none.
    std::string (*name)(const void* slot) = nullptr;
};

class ComponentTypes {
public:
    static void Add(const ComponentType& type);
    // By registered full name; null when none.
    static const ComponentType* Find(std::string_view fullName);
    // The registered class of a live component (its exact C++ class); null when unregistered.
    static const ComponentType* Of(const Component& component);

    static void AddRefField(const reflect::TypeInfo& type, const RefFieldType& ops);
    static const RefFieldType* RefField(const reflect::TypeInfo& type);
    static void AddResourceField(const reflect::TypeInfo& type, const ResourceFieldType& ops);
    static const ResourceFieldType* ResourceField(const reflect::TypeInfo& type);
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsRefVector : std::false_type {};
template <class T, class A>
struct IsRefVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class X>
void AddRefFieldType() {
    RefFieldType ops;
    ops.get = [](const void* slot) -> Object* { return static_cast<const Ref<X>*>(slot)->get(); };
    ops.set = [](void* slot, Object* target) {
        X* cast = dynamic_cast<X*>(target);
        *static_cast<Ref<X>*>(slot) = Ref<X>(cast);
        return cast != nullptr || target == nullptr;
    };
    ops.toSceneObject = std::is_same_v<X, SceneObject>;
    ops.toTransform = std::is_same_v<X, Transform>;
    ComponentTypes::AddRefField(reflect::TypeOf<Ref<X>>(), ops);
}

// Walks a field type at compile time and makes every Ref<T> inside it (directly, in lists, in
// described records) known to templates.
template <class M>
void CollectRefFieldTypes() {
    if constexpr (IsRef<M>::value) {
        AddRefFieldType<typename IsRef<M>::Target>();
    } else if constexpr (IsRefVector<M>::value) {
        CollectRefFieldTypes<typename IsRefVector<M>::Element>();
    } else if constexpr (std::is_class_v<M> && boost::describe::has_describe_members<M>::value) {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_members<M, mod_any_access>>([](auto D) {
            using Member = std::remove_cvref_t<decltype(std::declval<M&>().*D.pointer)>;
            CollectRefFieldTypes<Member>();
        });
    }
}
}  // namespace detail

// Registers T (a default-constructible component class) in `reg` under `fullName` and makes it
// creatable by that name in templates.
template <class T>
reflect::TypeBuilder<T> RegisterComponent(reflect::Registry& reg, std::string fullName) {
    static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
    static_assert(std::is_default_constructible_v<T>, "templates create components with T()");
    reflect::TypeBuilder<T> builder = reg.Class<T>(std::move(fullName));
    ComponentType ct;
    ct.type = &reflect::TypeOf<T>();
    ct.id = typeid(T);
    ct.add = [](SceneObject& o) -> Component& { return o.AddComponent<T>(); };
    ct.self = [](Component& c) -> void* { return static_cast<T*>(&c); };
    ComponentTypes::Add(ct);
    if constexpr (boost::describe::has_describe_members<T>::value) detail::CollectRefFieldTypes<T>();
    return builder;
}

}  // namespace engine
