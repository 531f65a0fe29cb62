// Draws every picture of the asset archive and of the preset browser, writes them as PNG
// files, packs the asset archive and writes a contact sheet. Run by the build:
//   TavokArtwork <folder with the Overpass fonts> <output folder>
// Output: pictures/<entry name> (each archive picture), appdata/Assets.mva (the archive),
// browser/<resource name> (the browser's pictures and fonts, compiled into the module),
// contact-sheet.png (every picture labelled with its name and size, and a mock-up of the
// wide editor made from them).

#include "presets/resources/BrowserResourceCatalogue.h"
#include "toolkit/AssetCatalogue.h"
#include "tools/artwork/ContactSheet.h"
#include "tools/artwork/Painters.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/Preview.h"
#include "toolkit/archive/AssetArchiveWriter.h"

#include <iostream>
#include <set>

namespace
{
// Which fetched font file each font entry holds.
const std::map<std::string, juce::String> fontFiles {
    { AssetCatalogue::Fonts::regular, "Overpass_400Regular.ttf" },
    { AssetCatalogue::Fonts::semiBold, "Overpass_600SemiBold.ttf" },
    { AssetCatalogue::Fonts::monoSemiBold, "OverpassMono_600SemiBold.ttf" },
    { "pm_font_overpass_regular", "Overpass_400Regular.ttf" },
    { "pm_font_overpass_semibold", "Overpass_600SemiBold.ttf" },
};

// Prints the message to standard error and returns false, so callers can write "return fail (...)"
// or "ok || fail (...)". run passes the false up, and main turns it into exit code 1.
bool fail (const juce::String& message)
{
    std::cerr << "TavokArtwork: " << message << std::endl;
    return false;
}

// Writes the whole file or nothing.
bool writeFile (const juce::File& file, const void* data, size_t size)
{
    if (! file.getParentDirectory().createDirectory())
        return fail ("cannot create " + file.getParentDirectory().getFullPathName());
    // The data goes to a temporary file beside the target and is swapped in only once fully
    // written, so a failed write leaves any earlier file in place. The inner braces close the
    // output stream before the swap.
    juce::TemporaryFile temp (file);
    {
        juce::FileOutputStream out (temp.getFile());
        // openedOk catches a file that cannot be created, and write returning false catches a
        // short write. In both cases the TemporaryFile destructor removes the temporary.
        if (! out.openedOk() || ! out.write (data, size))
            return fail ("cannot write " + file.getFullPathName());
    }
    return temp.overwriteTargetFileWithTemporary() || fail ("cannot replace " + file.getFullPathName());
}

// Encodes into memory with JUCE's PNG writer. run writes these same bytes to disk and stores them
// in the archive, so both copies agree.
bool encodePng (const juce::Image& image, juce::MemoryOutputStream& png)
{
    return juce::PNGImageFormat().writeImageToStream (image, png);
}

bool writePng (const juce::File& file, const juce::Image& image)
{
    juce::MemoryOutputStream png;
    if (! encodePng (image, png))
        return fail ("cannot encode " + file.getFullPathName());
    return writeFile (file, png.getData(), png.getDataSize());
}

// Copies a raw byte range into a vector, the form in which an AssetArchiveEntry takes its data.
std::vector<uint8_t> bytesOf (const void* data, size_t size)
{
    const auto* first = static_cast<const uint8_t*> (data);
    return { first, first + size };
}

// Returns null when the bytes do not parse as a font; run checks for this before any picture is
// drawn.
juce::Typeface::Ptr loadTypeface (const juce::MemoryBlock& bytes)
{
    return juce::Typeface::createSystemTypefaceFor (bytes.getData(), bytes.getSize());
}

// A line of text in a font, for the contact sheet.
juce::Image fontSample (const juce::Typeface::Ptr& typeface)
{
    // A cleared 1000 by 64 canvas. The text is 40 high, vertically centred and left-aligned, and
    // mixes digits, punctuation and both letter cases.
    juce::Image image (juce::Image::ARGB, 1000, 64, true);
    juce::Graphics g (image);
    g.setColour (Palette::ink);
    g.setFont (juce::Font (typeface).withHeight (40.0f));
    g.drawText ("TAVOK 1/4. 120 BPM -12.5 dB Aa Bb Cc", image.getBounds(), juce::Justification::centredLeft);
    return image;
}

bool run (const juce::File& fontFolder, const juce::File& out)
{
    // Keyed by file name, because fontFiles maps several entries to one file.
    // Overpass_400Regular.ttf serves both the regular entry and pm_font_overpass_regular: on the
    // second visit its block is no longer empty, so the file is not read again.
    std::map<juce::String, juce::MemoryBlock> fontBytes;
    for (const auto& [entry, fileName] : fontFiles)
    {
        auto& bytes = fontBytes[fileName];
        if (bytes.isEmpty() && ! fontFolder.getChildFile (fileName).loadFileAsData (bytes))
            return fail ("cannot read the font " + fontFolder.getChildFile (fileName).getFullPathName());
    }
    // The three typefaces come from the file names directly, whichever entries name them.
    ArtworkFonts fonts;
    fonts.regular = loadTypeface (fontBytes["Overpass_400Regular.ttf"]);
    fonts.semiBold = loadTypeface (fontBytes["Overpass_600SemiBold.ttf"]);
    fonts.monoSemiBold = loadTypeface (fontBytes["OverpassMono_600SemiBold.ttf"]);
    if (fonts.regular == nullptr || fonts.semiBold == nullptr || fonts.monoSemiBold == nullptr)
        return fail ("the Overpass fonts do not load");

    PainterMap painters;
    addInstrumentPainters (painters);
    addBrowserPainters (painters);
    // Starts with every painter name. paint erases each name it draws, so whatever is left after
    // both catalogues is a painter that no list asks for.
    std::set<std::string> unused;
    for (const auto& [name, painter] : painters)
        unused.insert (name);

    // Returns an invalid Image when no painter has the name, which both loops report as an error.
    // Otherwise the painter gets a cleared, transparent canvas of the entry's pixel size.
    const auto paint = [&] (const std::string& name, int width, int height) -> juce::Image {
        const auto painter = painters.find (name);
        if (painter == painters.end())
            return {};
        unused.erase (name);
        juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
        painter->second (image, fonts);
        return image;
    };

    ContactSheetSection instrument { "Asset archive: the instrument's pictures", Palette::editorFill, {} };
    ContactSheetSection archiveFonts { "Asset archive: fonts", Palette::editorFill, {} };
    std::vector<AssetArchiveEntry> archive;
    PreviewPictures drawn;
    // Fonts go into the archive as their raw file bytes and get a sample line on the sheet.
    // Pictures are painted and PNG-encoded once, then written to pictures/<name>, stored in the
    // archive, shown on the sheet and kept in drawn for the mock-up. The first failure stops the
    // run.
    for (const auto& entry : AssetCatalogue::entries())
    {
        if (entry.kind == AssetCatalogue::Kind::font)
        {
            // fontFiles.at throws std::out_of_range if a catalogue font has no file listed.
            const auto& bytes = fontBytes[fontFiles.at (entry.name)];
            archive.push_back ({ entry.name, bytesOf (bytes.getData(), bytes.getSize()) });
            archiveFonts.pictures.emplace_back (entry.name, fontSample (loadTypeface (bytes)));
            continue;
        }
        const auto image = paint (entry.name, entry.width, entry.height);
        if (! image.isValid())
            return fail ("nothing draws the archive entry " + juce::String (entry.name));
        juce::MemoryOutputStream png;
        if (! encodePng (image, png))
            return fail ("cannot encode " + juce::String (entry.name));
        // writeFile has already printed its own message.
        if (! writeFile (out.getChildFile ("pictures").getChildFile (entry.name), png.getData(), png.getDataSize()))
            return false;
        archive.push_back ({ entry.name, bytesOf (png.getData(), png.getDataSize()) });
        instrument.pictures.emplace_back (entry.name, image);
        drawn[entry.name] = image;
    }

    // The folder is created first because writeAssetArchive is given only a plain path; on failure
    // it fills error with its reason.
    const auto archiveFile = out.getChildFile ("appdata/Assets.mva");
    std::string error;
    if (! archiveFile.getParentDirectory().createDirectory()
        || ! writeAssetArchive (archive, archiveFile.getFullPathName().toStdString(), error))
        return fail ("cannot write the asset archive: " + juce::String (error));

    ContactSheetSection browser { "Preset browser: compiled-in pictures", Palette::browserGround, {} };
    const auto browserFolder = out.getChildFile ("browser");
    // Browser fonts are copied byte for byte and browser pictures are written as PNG. None of them
    // goes into drawn, so the mock-up uses only archive pictures.
    for (const auto& entry : BrowserResourceCatalogue::entries())
    {
        const auto file = browserFolder.getChildFile (entry.name);
        if (entry.kind == BrowserResourceCatalogue::Kind::font)
        {
            const auto& bytes = fontBytes[fontFiles.at (entry.name)];
            if (! writeFile (file, bytes.getData(), bytes.getSize()))
                return false;
            continue;
        }
        const auto image = paint (entry.name, entry.width, entry.height);
        if (! image.isValid())
            return fail ("nothing draws the browser picture " + juce::String (entry.name));
        if (! writePng (file, image))
            return false;
        browser.pictures.emplace_back (entry.name, image);
    }

    // Checked after both catalogues, since a painter may serve either list. Only the first
    // leftover name in the set's sorted order is reported.
    if (! unused.empty())
        return fail ("a picture is drawn that no list names: " + juce::String (*unused.begin()));

    // The sections are passed in this order: the mock-up, then archive pictures, archive fonts and
    // browser pictures.
    const ContactSheetSection preview { "The pictures together: the wide editor mocked up", Palette::editorFill, { { "preview of the wide layout", makeEditorPreview (drawn, fonts) } } };
    return writePng (out.getChildFile ("contact-sheet.png"),
                     makeContactSheet ({ preview, instrument, archiveFonts, browser }, fonts));
}
} // namespace

// A kerning of 0, the default, leaves the font's own spacing.
juce::Font ArtworkFonts::regularAt (float height, float kerning) const
{
    return juce::Font (regular).withHeight (height).withExtraKerningFactor (kerning);
}

juce::Font ArtworkFonts::semiBoldAt (float height, float kerning) const
{
    return juce::Font (semiBold).withHeight (height).withExtraKerningFactor (kerning);
}

juce::Font ArtworkFonts::monoAt (float height) const { return juce::Font (monoSemiBold).withHeight (height); }

int main (int argc, char* argv[])
{
    // Exit codes are 2 for a wrong argument count, 1 for any failure in run and 0 for success.
    if (argc != 3)
    {
        std::cerr << "usage: TavokArtwork <font folder> <output folder>" << std::endl;
        return 2;
    }
    const auto cwd = juce::File::getCurrentWorkingDirectory();
    // Relative arguments are resolved against the working directory; getChildFile leaves absolute
    // paths as they are.
    return run (cwd.getChildFile (argv[1]), cwd.getChildFile (argv[2])) ? 0 : 1;
}
