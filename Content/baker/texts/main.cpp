// Bakes the translators' files (en.ini) into the game's text tables (local_en.xml).

#include "Files.h"
#include "KeyFile.h"

#include "plib/DynamicMap.h"
#include "plib/Encode.h"

#include <iostream>

namespace fs = std::filesystem;

namespace baker {
namespace {

std::string textTable(const KeyFile& source)
{
    plib::DynamicMap<std::string> table;
    for (const auto& group : source.groups()) {
        for (const auto& id : source.keys(group)) {
            // A map decodes entities when it is read, but leaves the escaping to its writer.
            const std::string escaped = plib::encode::encode_xml_entity(source.text(group, id).c_str());
            table.insert(id, plib::Dynamic(escaped));
        }
    }
    return table.serialize();
}

void bake(const fs::path& input, const fs::path& output)
{
    fs::create_directories(output);
    for (const auto& file : sortedEntries(input)) {
        if (file.extension() != ".ini")
            continue;
        const std::string name = "local_" + file.stem().string() + ".xml";
        std::cout << "Baking " << name << std::endl;
        writeFile(output / name, textTable(KeyFile(file)));
    }
}

} // namespace
} // namespace baker

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: text_baker TEXTS_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        baker::bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "text_baker: " << error.what() << '\n';
        return 1;
    }
}
