// The two note-length pickers in the instrument's editor, with its artwork, without it and
// with a damaged archive, in both layouts: the button can be seen and clicked, the open
// pop-up lies above every page, and each of its six items takes its own click.

#include "editor/TavokAudioProcessorEditor.h"
#include "engine/dsp/ParameterTable.h"
#include "processor/TavokAudioProcessor.h"
#include "tests/editor/EditorTestSupport.h"
#include "toolkit/LumoraPopupList.h"

namespace
{
using namespace editortest;
using EditorControls::Page;
namespace Rows = EditorControls::Rows;

struct Picker
{
    const char* name;
    int row, parameter;
    Page page;
};

const Picker pickers[] = {
    { "LFO", Rows::lfoLength, paramLfoLengthMultiplier, Page::lfoFilter },
    { "delay", Rows::delayLength, paramDelayLengthMultiplier, Page::effects },
};

struct Size
{
    const char* name;
    int width, height;
};

const Size sizes[] = { { "wide", 1024, 335 }, { "narrow", 570, 177 } };

class NoteLengthPickers : public EditorOnArchive
{
};

TEST_P (NoteLengthPickers, EachItemOfAnOpenPickerTakesItsOwnClick)
{
    TavokAudioProcessorEditor editor (processor);
    editor.setVisible (true); // hit testing finds only visible components
    // The LFO's picker opens only while the LFO follows the host's tempo.
    processor.getParameters()[paramLfoHostSync]->setValueNotifyingHost (1.0f);
    editor.timerCallback();

    for (const auto& size : sizes)
    {
        editor.setSize (size.width, size.height);

        for (const auto& picker : pickers)
        {
            SCOPED_TRACE (testing::Message() << size.name << ", " << picker.name << " picker");
            editor.getTabs().selectTab ((int) picker.page);
            auto& page = editor.getPage (picker.page);
            auto& content = editor.getContent();
            const auto pageIndex = content.getIndexOfChildComponent (&page);

            auto& list = static_cast<LumoraPopupList&> (editor.getWidget (picker.row));
            auto& button = list.getButton();
            ASSERT_FALSE (button.getBounds().isEmpty()) << "the button can be seen";
            ASSERT_TRUE (button.isParentOf (editor.getComponentAt (centreIn (editor, button)))) << "and clicked";

            Mouse mouse (editor);
            mouse.click (centreIn (editor, button));
            ASSERT_EQ (list.getParentComponent(), &page) << "the button opens the pop-up";

            auto& grid = list.getItemGrid();
            ASSERT_EQ (grid.getButtonCount(), 6);
            for (int item = 0; item < 6; ++item)
            {
                auto& itemButton = grid.getButton (item);
                const auto centre = centreIn (editor, itemButton);
                EXPECT_FALSE (itemButton.getBounds().isEmpty()) << "item " << item;
                EXPECT_TRUE (editor.getLocalBounds().contains (centre)) << "item " << item << " at " << centre.toString();
                EXPECT_EQ (editor.getComponentAt (centre), &itemButton) << "item " << item << " at " << centre.toString();
            }

            // Each item, clicked, sets its note length and leaves the pop-up open.
            for (int item : { 5, 0, 3 })
            {
                mouse.click (centreIn (editor, grid.getButton (item)));
                EXPECT_FLOAT_EQ (processor.getParameters()[picker.parameter]->getValue(), (float) item / 5.0f) << "item " << item;
                EXPECT_EQ (list.getParentComponent(), &page) << "item " << item;
            }

            // A click beside it (on another control, on the side away from the pop-up) closes
            // it, and its page goes back to its place among the pages.
            const auto onButton = editor.getLocalArea (&button, button.getLocalBounds());
            mouse.click (list.opensLeft ? onButton.getTopRight() + juce::Point<int> (12, 0) : onButton.getTopLeft() - juce::Point<int> (12, 0));
            EXPECT_EQ (list.getParentComponent(), nullptr) << "a click beside it closes it";
            EXPECT_EQ (content.getIndexOfChildComponent (&page), pageIndex);
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Artwork, NoteLengthPickers, EditorOnArchive::everyArchive(), EditorOnArchive::nameOf);
} // namespace
