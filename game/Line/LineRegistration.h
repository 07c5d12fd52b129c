#pragma once
namespace reflect {
class Registry;
}

namespace Line {

// Makes the line components creatable by name in templates ("Line.LinePainter"...). Safe to
// call more than once.
void RegisterLineTypes(reflect::Registry& registry);

}  // namespace Line
