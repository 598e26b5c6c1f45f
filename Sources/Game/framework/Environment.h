#pragma once

#include "Game/framework/LanguageCode.h"

#include <string>
#include <vector>

/// What the game takes from the device that it runs on: the language of its texts.
class Environment {
public:
    Environment() = delete;

    /// Chosen from the device's locales at the first call, and kept for the life of the process.
    static const LanguageCode& getSystemLanguage();
    /// The supported language that a locale such as "pt-BR" asks for, or else English.
    static LanguageCode chooseLanguage(const char* locale);
    /// The first supported language that the locales ask for, or else English. The untranslated texts
    /// among them are English, and end the search.
    static LanguageCode chooseLanguage(const std::vector<std::string>& locales);
};

/// Lower case, with "_" for "-". A locale of two characters stays as it is, and null is "en".
std::string __normalizeLocale(const char* locale);
bool __isLanguageSupported(const char* code);
