#pragma once

#include <cstddef>
#include <exception>
#include <string>

/// libFuzzer's entry points, which Fuzz.cpp defines for every fuzzer.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size);

/// Gives one input to a reader. Each fuzzer defines it; an exception that leaves it is a finding.
void fuzz(const std::string& input);

/// Whether `read` takes its input. To refuse it with an exception is a reader's right.
template <class Read>
bool accepts(Read read)
{
    try {
        read();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
