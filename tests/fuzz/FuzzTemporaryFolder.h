#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A new folder under /tmp for one fuzzing process, removed when the process ends normally
// (a crash leaves it as evidence). Removed with the standard library: JUCE's statics may be
// gone by then, and its own folder walk trips over names that are not UTF-8.
inline std::string makeFuzzTemporaryFolder (const char* kind)
{
    static std::string folder;
    folder = std::string ("/tmp/tavok-fuzz-") + kind + "-XXXXXX";

    if (mkdtemp (folder.data()) == nullptr)
        std::abort();

    std::atexit ([] {
        std::error_code ignored;
        std::filesystem::remove_all (folder, ignored);
    });

    return folder;
}
