#include "fuzz/Fuzz.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The files named, and the files in the folders named, each folder's in order. A path that is
/// neither is an error, so that a seed that went missing cannot pass unseen.
std::vector<fs::path> inputsOf(int argc, char** argv)
{
    std::vector<fs::path> inputs;
    for (int arg = 1; arg < argc; ++arg) {
        const fs::path path = argv[arg];
        if (fs::is_regular_file(path)) {
            inputs.push_back(path);
        } else if (fs::is_directory(path)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(path))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else {
            std::cerr << path.string() << " is neither a file nor a folder\n";
            std::exit(2);
        }
    }
    return inputs;
}

} // namespace

/// Gives each input once to the fuzzer, as libFuzzer does with the files that it is given, so that a
/// build without libFuzzer links every fuzzer and can replay its seeds and its findings.
int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    const auto inputs = inputsOf(argc, argv);
    if (inputs.empty()) {
        std::cerr << "Usage: " << argv[0] << " FILE_OR_FOLDER...\n";
        return 2;
    }
    for (const auto& input : inputs) {
        // Whatever stops the run next is about this input.
        std::cerr << "Running " << input.string() << '\n';
        const std::string data = test::readFile(input);
        LLVMFuzzerTestOneInput(data.data(), data.size());
    }
    std::cerr << "Replayed " << inputs.size() << " inputs\n";
    return 0;
}
