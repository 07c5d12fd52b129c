// Stand-in for libFuzzer's main: runs the fuzz input function of the target it is linked into
// over each file named on its command line, and over every file (sorted by name, not recursive)
// of each folder named there. Used to replay seed corpora and findings in every build, and for
// fuzzers that feed files (AFL++). Prints each file before running it, so the last name shown
// is the input that crashed; exits 1 when a file cannot be read or no file was given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool Run(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "cannot open " << file.string() << "\n";
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::cerr << "running " << file.string() << " (" << bytes.size() << " bytes)" << std::endl;
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg = argv[i];
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec)) {
            std::vector<std::filesystem::path> inside;
            for (const auto& entry : std::filesystem::directory_iterator(arg, ec))
                if (entry.is_regular_file(ec)) inside.push_back(entry.path());
            std::sort(inside.begin(), inside.end());
            files.insert(files.end(), inside.begin(), inside.end());
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "fuzz_driver") << " FILE_OR_FOLDER...\n";
        return 1;
    }
    for (const auto& file : files)
        if (!Run(file)) return 1;
    std::cerr << "replayed " << files.size() << " inputs\n";
    return 0;
}
