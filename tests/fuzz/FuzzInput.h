#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The fuzz targets read their inputs front to back as a plain sequence of fields, so that
// a seed can be written by hand and a crashing input read with a hex dump. Past the end
// every field reads as zero.
class FuzzInput
{
public:
    FuzzInput (const uint8_t* bytes, size_t size) : data (bytes), remaining (size) {}

    bool empty() const { return remaining == 0; }
    size_t size() const { return remaining; }
    const uint8_t* position() const { return data; }

    uint8_t byte()
    {
        uint8_t value = 0;
        take (&value, 1);
        return value;
    }

    uint16_t u16() { return read<uint16_t>(); }
    int32_t i32() { return read<int32_t>(); }
    float f32() { return read<float>(); }
    double f64() { return read<double>(); }

    // Up to count bytes, fewer at the end of the input.
    size_t bytes (void* dest, size_t count)
    {
        const size_t got = count < remaining ? count : remaining;
        take (dest, got);
        return got;
    }

    // Everything that is left.
    void rest (const uint8_t*& bytes, size_t& count)
    {
        bytes = data;
        count = remaining;
        data += remaining;
        remaining = 0;
    }

private:
    template <typename T>
    T read()
    {
        T value {};
        unsigned char raw[sizeof (T)] = {};
        take (raw, remaining < sizeof (T) ? remaining : sizeof (T));
        std::memcpy (&value, raw, sizeof (T)); // little-endian, as the machines we build on
        return value;
    }

    void take (void* dest, size_t count)
    {
        if (count > remaining)
            count = remaining;

        if (count > 0)
            std::memcpy (dest, data, count);

        data += count;
        remaining -= count;
    }

    const uint8_t* data;
    size_t remaining;
};

// A property of the code under test that an input broke: says which and stops, so that
// libFuzzer keeps the input as a crash.
#define FUZZ_REQUIRE(condition)                                                                    \
    do                                                                                             \
    {                                                                                              \
        if (! (condition))                                                                         \
        {                                                                                          \
            std::fprintf (stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
