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
            put (name, old.first ? old.second.c_str() : nullptr);
    }

    void set (const std::string& name, const char* value)
    {
        if (saved.count (name) == 0)
        {
            const char* old = std::getenv (name.c_str());
            saved[name] = { old != nullptr, old != nullptr ? old : "" };
        }

        put (name, value);
    }

private:
    // Sets a variable, or removes it when value is null.
    static void put (const std::string& name, const char* value)
    {
#ifdef _WIN32
        // An empty value removes the variable here.
        _putenv_s (name.c_str(), value != nullptr ? value : "");
#else
        if (value != nullptr)
            setenv (name.c_str(), value, 1);
        else
            unsetenv (name.c_str());
#endif
    }

    std::map<std::string, std::pair<bool, std::string>> saved;
};
