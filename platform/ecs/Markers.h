#pragma once
// Interfaces and ordering rules of the entity runtime, as the type registry knows them.
// Component records and list elements are plain structs that name IComponentData or
// IBufferElementData as an interface at registration (no C++ inheritance needed). A system
// class carries UpdateBefore / UpdateAfter markers; a rule names a class, and matches that
// class and everything derived from it. Rules are inherited by subclasses.
#include "platform/reflect/TypeOf.h"

namespace ecs {

struct IComponentData {};
struct IBufferElementData {};

struct UpdateBefore {
    const reflect::TypeInfo* type;
    template <class T>
    static UpdateBefore Of() {
        return {&reflect::TypeOf<T>()};
    }
};

struct UpdateAfter {
    const reflect::TypeInfo* type;
    template <class T>
    static UpdateAfter Of() {
        return {&reflect::TypeOf<T>()};
    }
};

}  // namespace ecs
