#pragma once

#include <array>

/// A language code of up to seven characters, such as "en" or "zh_tw"; empty until it is set.
class LanguageCode {
public:
    const char* get() const { return code.data(); }
    /// Takes the first `n` characters of `name`, seven at most.
    void set(const char* name, int n);
    /// False for a null text.
    bool equals(const char* text) const;

private:
    std::array<char, 8> code{};
};
