#include "LibSxkit/FontTable.h"
#include "fuzz/Fuzz.h"

void fuzz(const std::string& input)
{
    accepts([&] { sxlib::readFontTable(input.c_str()); });
}
