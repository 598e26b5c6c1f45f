/*
 * Fills the text table on the file worker and publishes it through an atomic flag, which getText
 * checks before each lookup.
 */
#include "Game/framework/TextData.h"

#include "LibSxkit/IoHandle.h"
#include "plib/Format.h"

TextData* TextData::instance()
{
    static TextData data;
    return &data;
}

void TextData::load(const char* code)
{
    loaded = false;
    const std::string name = plib::make_str("local_%0.xml", code);
    sxlib::IoHandle::instance().loadResourceFile(name.c_str(), [this](plib::shared_buf<char> table) {
        texts.deserialize(table.get());
        // Set last: a thread that sees true sees the whole table too.
        loaded.store(true, std::memory_order_release);
    });
}

const char* TextData::getText(const char* id) const
{
    return isLoaded() ? texts.at(id).cast<std::string>().c_str() : nullptr;
}
