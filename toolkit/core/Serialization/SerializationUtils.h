#pragma once
// Count-prefixed lists over the binary reader and writer, and standard base64 text.
//
// A list is a signed 32-bit count followed by the items in their own form. Reading clears the
// list first and appends item by item, so after an error it holds the items read so far. A
// negative count reads as an empty list; a count larger than the bytes left is rejected
// before anything is read (every item takes at least one byte).
//
// There is deliberately no generic object round trip (arbitrary bytes turned back into
// objects): nothing needs it and it would trust the input.
#include "toolkit/core/Serialization/BinaryReader.h"
#include "toolkit/core/Serialization/BinaryWriter.h"
#include "toolkit/core/Serialization/IBinarySerializable.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace KestruneTools {

class SerializationUtils {
public:
    template <class T>
        requires std::derived_from<T, IBinarySerializable>
    static void WriteList(const std::vector<T>& list, BinaryWriter& bw) {
        WriteCount(list.size(), bw);
        for (const T& item : list) item.Write(bw);
    }

    // `serialize(item)` writes one item to the same writer.
    template <class T, class F>
        requires std::invocable<F&, const T&>
    static void WriteList(const std::vector<T>& list, BinaryWriter& bw, F&& serialize) {
        WriteCount(list.size(), bw);
        for (const T& item : list) serialize(item);
    }

    template <class T>
        requires std::derived_from<T, IBinarySerializable> && std::default_initializable<T>
    static void ReadList(std::vector<T>& list, BinaryReader& br) {
        list.clear();
        const std::int32_t count = ReadCount(br);
        for (std::int32_t i = 0; i < count; ++i) {
            T item{};
            item.Read(br);
            list.push_back(std::move(item));
        }
    }

    // `deserialize()` reads one item from the same reader and returns it.
    template <class T, class F>
        requires std::is_convertible_v<std::invoke_result_t<F&>, T>
    static void ReadList(std::vector<T>& list, BinaryReader& br, F&& deserialize) {
        list.clear();
        const std::int32_t count = ReadCount(br);
        for (std::int32_t i = 0; i < count; ++i) list.push_back(deserialize());
    }

    // Standard alphabet, "=" padding, no line breaks.
    static std::string EncodeToString(std::span<const std::uint8_t> bytes);
    // None for an empty text. Spaces, tabs and line breaks are skipped; any other character
    // outside the alphabet, a length that is not a multiple of 4 or misplaced padding throws
    // SerializationError.
    static std::optional<std::vector<std::uint8_t>> DecodeFromString(std::string_view text);

private:
    static void WriteCount(std::size_t count, BinaryWriter& bw);
    static std::int32_t ReadCount(BinaryReader& br);
};

}  // namespace KestruneTools
