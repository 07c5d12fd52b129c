#pragma once
// A balance text that cannot be applied: a block without its name line, too few blocks for the
// registered configs, JSON that does not parse, or a member whose value does not fit its field.
#include <stdexcept>
#include <string>

namespace KestruneTools {

class BalanceImportError : public std::runtime_error {
public:
    explicit BalanceImportError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace KestruneTools
