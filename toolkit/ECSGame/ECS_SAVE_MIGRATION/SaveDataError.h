#pragma once
// A fault in saved data that is not a malformed byte stream: a value that does not fit its
// schema while writing, an editing call on a world that cannot take it, a migration method
// missing or called with arguments it cannot take. Loading treats it as a broken save.
#include <stdexcept>

namespace KestruneTools::ECSGame {

class SaveDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace KestruneTools::ECSGame
