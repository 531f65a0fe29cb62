#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A preset name becomes a file name in the user's preset folder, so it must name one file
// there and nothing else, on every system a preset may travel to: a preset saved here may
// be shared with someone on Windows, whose file names cannot hold : * ? " < > |. Shared by
// the preset library (names a user types) and the factory preset tool.
namespace PresetNameRule
{
constexpr size_t maxCharacters = 128;

// Decodes one UTF-8 sequence at text[pos]; returns its code point and advances pos,
// or returns -1 for a malformed sequence. Only the shortest form of a code point up to
// U+10FFFF that is no surrogate is UTF-8: other systems refuse the rest as file names, and
// JUCE's strings misread it (a name holding "\xC0\x80" becomes one that ends there).
inline int32_t nextCodePoint (std::string_view text, size_t& pos)
{
    const auto lead = (uint8_t) text[pos++];

    if (lead < 0x80)
        return lead;

    int extra = 0;
    int32_t cp = 0;

    if ((lead & 0xE0) == 0xC0)
    {
        extra = 1;
        cp = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        extra = 2;
        cp = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        extra = 3;
        cp = lead & 0x07;
    }
    else
        return -1;

    for (int i = 0; i < extra; ++i)
    {
        if (pos >= text.size() || ((uint8_t) text[pos] & 0xC0) != 0x80)
            return -1;

        cp = (cp << 6) | ((uint8_t) text[pos++] & 0x3F);
    }

    constexpr int32_t smallest[] = { 0, 0x80, 0x800, 0x10000 };

    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;

    return cp;
}

// True when the whole text is UTF-8 as nextCodePoint reads it.
inline bool isWellFormedUtf8 (std::string_view text)
{
    for (size_t pos = 0; pos < text.size();)
        if (nextCodePoint (text, pos) < 0)
            return false;

    return true;
}

inline bool equalsIgnoringAsciiCase (std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;

    for (size_t i = 0; i < a.size(); ++i)
    {
        auto x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = (char) (x - 32);
        if (y >= 'a' && y <= 'z')
            y = (char) (y - 32);
        if (x != y)
            return false;
    }

    return true;
}

// Names that Windows opens as a device rather than a file, also with an extension or
// trailing spaces, in any letter case: CON, PRN, AUX, NUL, CONIN$, CONOUT$, and COM and
// LPT followed by a digit 0-9 or a superscript one, two or three. The one rule for what
// is saved and what is read, so that no preset is written that Windows would never list.
inline bool isDeviceName (std::string_view name)
{
    auto stem = name.substr (0, name.find ('.'));

    while (! stem.empty() && stem.back() == ' ')
        stem.remove_suffix (1);

    for (auto device : { "CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$" })
        if (equalsIgnoringAsciiCase (stem, device))
            return true;

    if (stem.size() < 4 || ! (equalsIgnoringAsciiCase (stem.substr (0, 3), "COM") || equalsIgnoringAsciiCase (stem.substr (0, 3), "LPT")))
        return false;

    const auto digit = stem.substr (3);
    return (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') || digit == "\xc2\xb9" || digit == "\xc2\xb2"
           || digit == "\xc2\xb3";
}

// Characters that no Windows file name may hold, besides the separators and control
// characters.
inline bool isReservedCharacter (int32_t cp)
{
    switch (cp)
    {
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            return true;
        default:
            return false;
    }
}

// What keeps a text from naming one file in a folder.
enum class NameProblem
{
    none,
    empty,
    spaceAtEdge,       // a leading or trailing space
    dotAtEdge,         // a leading or trailing dot, "." and ".." among them
    unusableCharacter, // "/", "\", : * ? " < > |, a control character, or malformed UTF-8
    deviceName,
    tooLong
};

struct NameCheck
{
    NameProblem problem = NameProblem::none;
    int32_t character = 0; // the unusable character; -1 for malformed UTF-8
    size_t excess = 0;     // for a name too long: how many characters to take off its end
};

// The units a file system counts in a name: UTF-16 units on Windows, bytes elsewhere.
inline size_t fileSystemUnits (int32_t cp)
{
#ifdef _WIN32
    return cp > 0xFFFF ? 2 : 1;
#else
    return cp < 0x80 ? 1 : cp < 0x800 ? 2
                       : cp < 0x10000 ? 3
                                      : 4;
#endif
}

// Checks a UTF-8 name for one file: not empty, no leading or trailing space or dot, no
// "/" or "\", none of : * ? " < > |, no control character, not a Windows device name,
// at most maxCharacters characters and maxUnits file-system units (see fileSystemUnits).
inline NameCheck checkFileName (std::string_view name, size_t maxCharacters, size_t maxUnits)
{
    if (name.empty())
        return { NameProblem::empty };

    const auto first = name.front(), last = name.back();

    if (first == ' ' || last == ' ')
        return { NameProblem::spaceAtEdge };

    if (first == '.' || last == '.')
        return { NameProblem::dotAtEdge };

    std::vector<size_t> units;

    for (size_t pos = 0; pos < name.size();)
    {
        const auto cp = nextCodePoint (name, pos);

        // Malformed UTF-8 is -1 and lands here too.
        if (cp < 0x20 || cp == '/' || cp == '\\' || (cp >= 0x7F && cp <= 0x9F) || isReservedCharacter (cp))
            return { NameProblem::unusableCharacter, cp };

        units.push_back (fileSystemUnits (cp));
    }

    if (isDeviceName (name))
        return { NameProblem::deviceName };

    size_t total = 0;

    for (auto u : units)
        total += u;

    size_t excess = 0;

    while (units.size() - excess > maxCharacters || total > maxUnits)
        total -= units[units.size() - ++excess];

    if (excess > 0)
        return { NameProblem::tooLong, 0, excess };

    return {};
}

inline bool isSafeFileName (std::string_view name, size_t maxLength)
{
    return checkFileName (name, maxLength, SIZE_MAX).problem == NameProblem::none;
}

// A name the user gives a preset: a safe file name of at most 128 characters.
inline bool isSafePresetName (std::string_view name)
{
    return isSafeFileName (name, maxCharacters);
}
}
