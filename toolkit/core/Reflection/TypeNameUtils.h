#pragma once
// Class names as the toolkit shows and looks them up: the simple name of a C++ class, without
// namespaces, enclosing classes or template arguments ("KestruneTools::FrameRateSettings" ->
// "FrameRateSettings").
#include <string>
#include <typeinfo>

namespace KestruneTools::Utils {

std::string SimpleClassName(const std::type_info& type);

template <class T>
std::string SimpleClassName() {
    return SimpleClassName(typeid(T));
}

}  // namespace KestruneTools::Utils
