/*
 * Decodes asset bytes with libpng and FreeType to decide whether they may be passed on. For PNGs,
 * readPngBytes feeds libpng from a PngMemory cursor, and stopOnPngError turns every libpng error
 * into a longjmp back to isCompletePng's setjmp; warnings are dropped. isUsableFont creates a
 * FreeType library and a face on each call and frees both before it returns.
 */
#include "toolkit/archive/AssetDataChecks.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <csetjmp>
#include <cstring>

namespace
{
struct PngMemory
{
    const png_byte* data;
    size_t size;
    size_t position;
};

void readPngBytes (png_structp png, png_bytep dest, size_t count)
{
    auto* memory = static_cast<PngMemory*> (png_get_io_ptr (png));

    // The subtraction cannot wrap, because position never passes size. A read past the end becomes
    // a libpng error.
    if (count > memory->size - memory->position)
        png_error (png, "truncated");

    std::memcpy (dest, memory->data + memory->position, count);
    memory->position += count;
}

void stopOnPngError (png_structp png, png_const_charp)
{
    // libpng error handlers must not return. The jump lands back in isCompletePng, where setjmp
    // then returns 1.
    png_longjmp (png, 1);
}

void ignorePngWarning (png_structp, png_const_charp) {}
}

// libpng reports errors by longjmp back into this function: nothing in it may have a
// destructor, and what changes after setjmp is volatile.
bool isCompletePng (const void* data, size_t size)
{
    if (data == nullptr || size < 8 || png_sig_cmp (static_cast<png_const_bytep> (data), 0, 8) != 0)
        return false;

    png_structp png = png_create_read_struct (PNG_LIBPNG_VER_STRING, nullptr, stopOnPngError, ignorePngWarning);

    if (png == nullptr)
        return false;

    png_infop info = png_create_info_struct (png);

    if (info == nullptr)
    {
        png_destroy_read_struct (&png, nullptr, nullptr);
        return false;
    }

    PngMemory memory { static_cast<const png_byte*> (data), size, 0 };
    png_bytep volatile row = nullptr;
    // complete becomes true only after png_read_end, so every error jump leaves it false.
    volatile bool complete = false;

    if (setjmp (png_jmpbuf (png)) == 0)
    {
        png_set_read_fn (png, &memory, readPngBytes);
        // A picture wider or taller than largestAssetImageSide makes png_read_info fail.
        png_set_user_limits (png, largestAssetImageSide, largestAssetImageSide);
        png_read_info (png, info);

        png_uint_32 width = 0, height = 0;
        int bitDepth = 0, colourType = 0;
        png_get_IHDR (png, info, &width, &height, &bitDepth, &colourType, nullptr, nullptr, nullptr);

        // The transforms JUCE's loader asks for, so that whatever it decodes was decoded here.
        if (bitDepth == 16)
            png_set_strip_16 (png);

        if (colourType == PNG_COLOR_TYPE_PALETTE || bitDepth < 8)
            png_set_expand (png);

        if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb (png);

        if (png_get_valid (png, info, PNG_INFO_tRNS))
            png_set_expand (png);

        png_set_add_alpha (png, 0xff, PNG_FILLER_AFTER);

        const int passes = png_set_interlace_handling (png);
        png_read_update_info (png, info);

        // The buffer is sized after png_read_update_info, so it fits the transformed RGBA row. If
        // the allocation fails, libpng raises an error and row stays null.
        row = static_cast<png_bytep> (png_malloc (png, png_get_rowbytes (png, info)));

        // An interlaced picture needs every row read once for each pass; a non-interlaced one has
        // a single pass.
        for (int pass = 0; pass < passes; ++pass)
            for (png_uint_32 y = 0; y < height; ++y)
                png_read_row (png, row, nullptr);

        png_read_end (png, info);
        complete = true;
    }

    if (row != nullptr)
        png_free (png, row);

    png_destroy_read_struct (&png, &info, nullptr);
    return complete;
}

bool isUsableFont (const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return false;

    FT_Library library = nullptr;

    if (FT_Init_FreeType (&library) != 0)
        return false;

    FT_Face face = nullptr;
    bool usable = false;

    // FreeType reads the face directly from data, so the face is released here, before the caller
    // can free the bytes.
    if (FT_New_Memory_Face (library, static_cast<const FT_Byte*> (data), (FT_Long) size, 0, &face) == 0)
    {
        // JUCE falls back to the first character map when there is no Unicode one, and
        // divides by the ascender minus the descender.
        const bool hasCharacterMap = FT_Select_Charmap (face, FT_ENCODING_UNICODE) == 0 || face->num_charmaps > 0;
        usable = hasCharacterMap && face->ascender > face->descender;
        FT_Done_Face (face);
    }

    FT_Done_FreeType (library);
    return usable;
}
