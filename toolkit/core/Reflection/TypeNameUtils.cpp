/*
 * Turns a type_info into a bare class name by demangling it and cutting both ends off.
 */
#include "toolkit/core/Reflection/TypeNameUtils.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace KestruneTools::Utils {

std::string SimpleClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; if it
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = (status == 0 && demangled) ? demangled.get() : type.name();
    // Drop template arguments, then everything up to the last "::" outside them.
    if (auto lt = full.find('<'); lt != std::string::npos) full.erase(lt);
    if (auto sep = full.rfind("::"); sep != std::string::npos) full.erase(0, sep + 2);
    return full;
}

}  // namespace KestruneTools::Utils
