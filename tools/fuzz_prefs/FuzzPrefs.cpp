// One fuzz input: the bytes of a stored preferences file. Reading ends in the values or a
// refusal (the store then keeps the file aside); the values read write out to a text that
// reads back to the same values, and so to the same text. Anything else aborts.
#include "platform/engine/Prefs/PlayerPrefsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::PlayerPrefsFile;
    PlayerPrefsFile::Values values;
    try {
        values = PlayerPrefsFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    const std::string once = PlayerPrefsFile::Serialize(values);
    std::string again;
    try {
        again = PlayerPrefsFile::Serialize(PlayerPrefsFile::Parse(once));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_prefs: a written file does not read back: %s\n%.2000s\n", e.what(), once.c_str());
        std::abort();
    }
    if (again != once) {
        std::fprintf(stderr, "fuzz_prefs: a written file reads back to other values\n%.2000s\n", once.c_str());
        std::abort();
    }
    return 0;
}
