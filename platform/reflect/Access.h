#pragma once
// Who may use a registered member: the C++ access of a field as Boost.Describe reports it, or
// the access a registration states for a method, property or static field.
namespace reflect {

enum class Access { Public, Protected, Private };

}  // namespace reflect
