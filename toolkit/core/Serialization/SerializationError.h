#pragma once
// The one error type of the binary reader, writer and base64 decoder: a truncated stream, a
// malformed length prefix, a count larger than the bytes left, text that is no valid UTF-8
// or no valid base64. Callers that can fall back catch it (the save front treats the file as
// broken); nothing in this folder logs or swallows it.
#include <stdexcept>
#include <string>

namespace KestruneTools {

class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace KestruneTools
