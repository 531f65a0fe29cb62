/*
 * Support for the preset browser tests. A fake data provider moves state through a real processor
 * and counts the calls, and a scripted chooser holds import and export requests until the test
 * answers them. Builders make distinct parameter values and preset files from them. A fixture
 * wires processor, library, provider and controller in the wide or narrow layout: build has to run
 * before the controller or chooser are used, and TearDown destroys them in the order a host would.
 */
#include "tests/browser/BrowserTestSupport.h"

namespace browsertest
{
std::unique_ptr<juce::MemoryBlock> FakeDataProvider::getPresetState()
{
    // Counts each write, then fills a new block with the processor's parameter state.
    ++statesWritten;
    auto block = std::make_unique<juce::MemoryBlock>();
    processor.writeParameterState (*block, true);
    return block;
}

void FakeDataProvider::setPresetState (const void* data, int size)
{
    ++statesRead;
    processor.readParameterState (data, size, true);
}

bool ScriptedChooser::answer (const juce::File& file)
{
    // When nothing has been asked, answer returns false and calls nothing.
    if (requests.empty())
        return false;

    // The request leaves the queue before its callback runs, as a chooser closes first.
    auto request = std::move (requests.front());
    requests.pop_front();
    request.callback (file);
    return true;
}

std::vector<float> distinctValues (float offset)
{
    std::vector<float> values;

    // 55 values (2i + 1) / 128 plus the offset: 1/128, 3/128, up to 109/128. All differ and stay
    // inside 0 to 1 for a zero offset.
    for (int i = 0; i < 55; ++i)
        values.push_back ((float) (2 * i + 1) / 128.0f + offset);

    return values;
}

juce::MemoryBlock makePresetFileOf (const std::vector<float>& values)
{
    // The file is a header followed by the state. The header records the state's size and is
    // inserted at offset 0.
    auto block = makeState (values);
    uint8_t header[PresetFileFormat::headerSize];
    PresetFileFormat::writeHeader (header, block.getSize(), PresetFileFormat::headerVersion);
    block.insert (header, sizeof (header), 0);
    return block;
}

std::vector<float> parameterValues (TavokAudioProcessor& processor)
{
    std::vector<float> values;

    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());

    return values;
}

void expectParameters (TavokAudioProcessor& processor, const std::vector<float>& values)
{
    const auto& parameters = processor.getParameters();
    // Asserts the counts first, so the loop below never indexes past either list.
    ASSERT_EQ ((size_t) parameters.size(), values.size());

    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ (parameters[(int) i]->getValue(), values[i]) << parameters[(int) i]->getName (64);
}

//==============================================================================
void BrowserFixture::build (bool narrow)
{
    processor = std::make_unique<TavokAudioProcessor>();
    library = makeTestLibrary();
    provider = std::make_unique<FakeDataProvider> (*processor);
    // The editor takes the content size of the chosen layout: 570x177 narrow or 1024x335 wide.
    provider->editor.setBounds (0, 0, narrow ? 570 : 1024, narrow ? 177 : 335);

    auto scripted = std::make_unique<ScriptedChooser>();
    // The fixture keeps a raw pointer to the chooser, while the controller takes ownership of it.
    chooser = scripted.get();
    controller = std::make_unique<PresetManagerController> (library.get(), provider.get(), PresetBarStyle(), std::move (scripted));

    // Where the editor puts the bar and the browser in each layout.
    auto& v = controller->getView();
    provider->editor.addAndMakeVisible (v.presetBar);
    // The same bar and view rectangles as the rendering tool's wide and narrow layouts.
    v.presetBar.setBounds (narrow ? 285 : 739, narrow ? 0 : 303, 282, 32);
    v.setBounds (narrow ? 248 : 702, 5, 322, narrow ? 167 : 325);
    controller->refreshPresetView();
}

juce::String BrowserFixture::rows (PMList& list)
{
    juce::StringArray names;

    for (int i = 0; i < list.getNumItems(); ++i)
        names.add (list.getItem (i)->getName() + (list.getItem (i)->isSelected() ? "*" : ""));

    return names.joinIntoString ("|");
}

void BrowserFixture::click (juce::Component& c)
{
    // A mouse down and up at the centre of the component, with no movement between them.
    c.mouseDown (widgettest::mouseAt (c, c.getWidth() / 2, c.getHeight() / 2));
    c.mouseUp (widgettest::mouseAt (c, c.getWidth() / 2, c.getHeight() / 2));
}

void BrowserFixture::addPreset (const juce::File& bankFolder, const juce::String& fileName, const std::vector<float>& values)
{
    PresetTestFolder::write (bankFolder.getChildFile (fileName + ".tavokpreset"), makePresetFileOf (values));
}

void BrowserFixture::TearDown()
{
    // The editor goes first, as in a host: it owns the controller; the processor owns the
    // library.
    controller.reset();
    provider.reset();
    library.reset();
    processor.reset();
}
} // namespace browsertest
