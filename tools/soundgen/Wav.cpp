/*
 * Converts between 16-bit samples and a file with a fixed 44-byte header followed by the data.
 * Both directions go through byte helpers that spell out the low byte first, so the result does
 * not depend on the machine's byte order. The writer's sequence of puts and the reader's fixed
 * offsets describe the same layout and have to change together.
 */
#include "tools/soundgen/Wav.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace soundgen {

namespace {

// Low byte first: 22050 is 0x5622 and becomes 22 56 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Does no bounds check; the caller must know that four bytes exist at this offset. Each byte is
// widened before its shift, so the top one cannot run into the sign bit of an int.
std::uint32_t Get32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8 |
           static_cast<std::uint32_t>(in[at + 2]) << 16 | static_cast<std::uint32_t>(in[at + 3]) << 24;
}
std::uint16_t Get16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | in[at + 1] << 8);
}

constexpr std::size_t kHeader = 44;

}  // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(kHeader + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after this field, so the whole file less 8 bytes. For 100 samples the data
    // is 200 bytes, this is 236 and the file is 244.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate) * 2);
    Put16(out, 2);   // bytes per frame
    Put16(out, 16);  // bits per sample
    PutTag(out, "data");
    Put32(out, dataBytes);
    // The cast keeps the two's complement bits: -2 becomes 0xFFFE and is stored as FE FF.
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}

// The outputs are assigned only after every check has passed, so a false result leaves both as the
// caller had them.
bool ReadWav(const std::filesystem::path& file, std::vector<std::int16_t>& samples, int& rate) {
    std::ifstream f(file, std::ios::binary);
    if (!f) return false;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> in((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The size test comes first and stops the chain, so the fixed offsets after it stay inside the
    // data.
    if (in.size() < kHeader || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVE", 4) != 0 ||
        std::memcmp(in.data() + 12, "fmt ", 4) != 0 || Get32(in, 16) != 16 || Get16(in, 20) != 1 ||
        Get16(in, 22) != 1 || Get16(in, 34) != 16 || std::memcmp(in.data() + 36, "data", 4) != 0)
        return false;
    const std::uint32_t bytes = Get32(in, 40);
    // Rejects half a sample and a count larger than the bytes present. The subtraction cannot
    // wrap, as the size is at least kHeader here. A count of zero is accepted and gives no
    // samples.
    if (bytes % 2 != 0 || bytes > in.size() - kHeader) return false;
    rate = static_cast<int>(Get32(in, 24));
    samples.resize(bytes / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(Get16(in, kHeader + 2 * i));
    return true;
}

}  // namespace soundgen
