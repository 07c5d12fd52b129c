#pragma once
// Paths of objects inside a template: child names joined by "/", from the template's top object
// ("" is the top object itself). "Name[k]" picks the k-th (from 0) child of that name, for
// trees whose siblings share a name; a plain "Name" is the first one.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

class TemplatePath {
public:
    // The path segment that names `child` among its parent's children.
    static std::string Segment(const Transform& child);
    // The object at `path` below `top` (which is "" itself); null when none.
    static Transform* Resolve(Transform& top, std::string_view path);
    // The object at `path` whose first segment names one of `tops`; null when none.
    static Transform* Resolve(const std::vector<Transform*>& tops, std::string_view path);
};

}  // namespace engine
