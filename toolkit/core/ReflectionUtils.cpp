/*
 * Forwards type searches to the default registry and method calls to the TypeInfo passed in,
 * keeping no state of its own. The one rule worked out here is the identifier test.
 */
#include "toolkit/core/ReflectionUtils.h"

#include "toolkit/core/Utils/UnicodeCategories.h"
#include "toolkit/core/Utils/Utf8.h"

namespace KestruneTools {

const std::vector<const reflect::TypeInfo*>& ReflectionUtils::GetAllScriptAssemblyTypes() {
    return reflect::Registry::Default().Types();
}

std::vector<const reflect::TypeInfo*> ReflectionUtils::GetAllDerivedTypes(const Type& baseClass) {
    return reflect::Registry::Default().GetAllDerivedTypes(baseClass);
}

// Runs `action` on a finished list, in the order GetAllDerivedTypes gives.
void ReflectionUtils::ForEachDerivedType(const Type& t, const std::function<void(const Type&)>& action) {
    for (const Type* d : GetAllDerivedTypes(t)) action(*d);
}

bool ReflectionUtils::DoesClassExistInScriptAssembly(std::string_view classNameWithNamespace) {
    return reflect::Registry::Default().DoesClassExist(classNameWithNamespace);
}

const reflect::TypeInfo* ReflectionUtils::GetTypeByName(std::string_view typeName, bool fullName) {
    return reflect::Registry::Default().FindByName(typeName, fullName);
}

// Stops at the first unit that does not fit: "_9" passes, while "9_" fails because a digit is
// accepted only after index 0.
bool ReflectionUtils::CanBeIdentifier(std::string_view str) {
    const std::u16string units = Utf8::ToUtf16(str);
    if (units.empty()) return false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t c = units[i];
        const bool ok = c == u'_' || UnicodeCategories::IsLetter(c) || (i > 0 && UnicodeCategories::IsDigit(c));
        if (!ok) return false;
    }
    return true;
}

std::any ReflectionUtils::CallStaticMethod(const Type& type, std::string_view name, reflect::Args methodParams) {
    return type.CallStaticMethod(name, methodParams);
}

// `obj` is handed on as it is, so it has to point to an object of `type`.
std::any ReflectionUtils::CallMethod(const Type& type, void* obj, std::string_view name, reflect::Args methodParams) {
    return type.CallMethod(obj, name, methodParams);
}

}  // namespace KestruneTools
