#pragma once

#include <exception>
#include <string>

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
