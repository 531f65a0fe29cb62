// Turns the factory preset sources (one text file per bank) into the "Factory Presets"
// folder tree that is installed with the instrument. Nothing is written unless every
// source is valid.
//
//     tavok_factory_presets <source folder> <output folder named "Factory Presets">

#include "tools/factory-presets/FactoryPresetSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
bool readText (const fs::path& path, std::string& text)
{
    // The whole file is read at once through its stream buffer. A file that cannot be opened fails
    // is_open and is reported as unreadable.
    std::ifstream in (path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return ! in.bad() && in.is_open();
}

bool writeBytes (const fs::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out (path, std::ios::binary | std::ios::trunc);
    out.write (reinterpret_cast<const char*> (bytes.data()), (std::streamsize) bytes.size());
    // Closing flushes the stream, and a failed flush sets failbit, so good() after close catches
    // late write errors as well.
    out.close();
    return out.good();
}
}

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: " << argv[0] << " <source folder> <output folder named \"Factory Presets\">\n";
        return 2;
    }

    const fs::path sourceFolder (argv[1]), outputFolder (argv[2]);

    // The whole output folder is rebuilt; refuse anything that is not a factory preset tree.
    if (outputFolder.filename() != "Factory Presets")
    {
        std::cerr << "error: the output folder must be named \"Factory Presets\"\n";
        return 2;
    }

    std::vector<fs::path> sources;
    std::error_code error;

    // The error_code overload ends the loop on a missing or unreadable folder instead of throwing;
    // error is checked just below.
    for (const auto& entry : fs::directory_iterator (sourceFolder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            sources.push_back (entry.path());

    if (error || sources.empty())
    {
        std::cerr << "error: no bank sources (*.txt) in " << sourceFolder << "\n";
        return 1;
    }

    // Directory order is unspecified, so sorting makes banks and their error messages appear in
    // file-name order.
    std::sort (sources.begin(), sources.end());

    std::vector<FactoryBank> banks;
    std::vector<std::string> errors;

    for (const auto& source : sources)
    {
        std::string text;

        if (! readText (source, text))
        {
            errors.push_back (source.string() + ": cannot be read");
            continue;
        }

        FactoryBank bank;
        bank.folderName = source.stem().string();
        // The return value is not needed here. Every bank is parsed and the shared errors list is
        // checked once, so all problems are reported before anything is written.
        parseFactoryBank (text, source.string(), bank, errors);
        banks.push_back (std::move (bank));
    }

    if (! errors.empty())
    {
        for (const auto& message : errors)
            std::cerr << "error: " << message << "\n";

        return 1;
    }

    // The old tree is removed only after every source parsed without error and the folder name was
    // confirmed. A folder that could not be created shows up as a failed write below.
    fs::remove_all (outputFolder, error);
    size_t written = 0;

    for (const auto& bank : banks)
    {
        const auto folder = outputFolder / bank.folderName;
        fs::create_directories (folder, error);

        for (size_t i = 0; i < bank.presets.size(); ++i)
        {
            const auto path = folder / factoryPresetFileName ((int) i, bank.presets[i].name);

            // The first failed write ends the run, and any presets already written stay on disk.
            if (! writeBytes (path, makePresetFile (bank.presets[i])))
            {
                std::cerr << "error: cannot write " << path << "\n";
                return 1;
            }

            ++written;
        }
    }

    std::cout << "Wrote " << written << " factory presets in " << banks.size() << " banks to " << outputFolder << "\n";
    return 0;
}
