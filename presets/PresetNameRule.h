#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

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

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 name devices on Windows, also with an extension.
inline bool isDeviceName (std::string_view name)
{
    auto stem = name.substr (0, name.find ('.'));

    while (! stem.empty() && stem.back() == ' ')
        stem.remove_suffix (1);

    for (auto device : { "CON", "PRN", "AUX", "NUL" })
        if (equalsIgnoringAsciiCase (stem, device))
            return true;

    if (stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9')
        for (auto device : { "COM", "LPT" })
            if (equalsIgnoringAsciiCase (stem.substr (0, 3), device))
                return true;

    return false;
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

// True when the UTF-8 text names one file in a folder: not empty, at most maxLength
// characters, no "/" or "\", none of : * ? " < > |, no NUL or other control character,
// not "." or "..", no leading or trailing space or dot, and not a Windows device name.
inline bool isSafeFileName (std::string_view name, size_t maxLength)
{
    if (name.empty())
        return false;

    const auto first = name.front(), last = name.back();

    if (first == ' ' || first == '.' || last == ' ' || last == '.')
        return false; // also refuses "." and ".."

    size_t characters = 0;

    for (size_t pos = 0; pos < name.size();)
    {
        const auto cp = nextCodePoint (name, pos);

        if (cp < 0x20 || cp == '/' || cp == '\\' || (cp >= 0x7F && cp <= 0x9F) || isReservedCharacter (cp))
            return false; // malformed UTF-8 is -1 and lands here too

        if (++characters > maxLength)
            return false;
    }

    return ! isDeviceName (name);
}

// A name the user gives a preset: a safe file name of at most 128 characters.
inline bool isSafePresetName (std::string_view name)
{
    return isSafeFileName (name, maxCharacters);
}
}
