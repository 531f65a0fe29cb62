#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <map>
#include <string>

// A fresh folder under the system's temporary folder, deleted with everything in it. Its
// name is unique across test processes that ctest runs side by side.
struct ScopedTemporaryFolder
{
    ScopedTemporaryFolder()
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getChildFile ("tavok-test-" + juce::Uuid().toString()))
    {
        folder.createDirectory();
    }

    ~ScopedTemporaryFolder() { folder.deleteRecursively(); }

    const juce::File folder;
};

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment
{
public:
    ~ScopedEnvironment()
    {
        for (const auto& [name, old] : saved)
            if (old.first)
                setenv (name.c_str(), old.second.c_str(), 1);
            else
                unsetenv (name.c_str());
    }

    void set (const std::string& name, const char* value)
    {
        if (saved.count (name) == 0)
        {
            const char* old = std::getenv (name.c_str());
            saved[name] = { old != nullptr, old != nullptr ? old : "" };
        }

        if (value != nullptr)
            setenv (name.c_str(), value, 1);
        else
            unsetenv (name.c_str());
    }

private:
    std::map<std::string, std::pair<bool, std::string>> saved;
};
