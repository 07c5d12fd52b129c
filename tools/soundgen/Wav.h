#pragma once
// 16-bit mono PCM WAV files: the plain RIFF layout (a "fmt " chunk of 16 bytes, then "data"),
// little-endian. Read accepts exactly what Write writes and answers false for anything else.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

bool WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int rate);
bool ReadWav(const std::filesystem::path& file, std::vector<std::int16_t>& samples, int& rate);

}  // namespace soundgen
