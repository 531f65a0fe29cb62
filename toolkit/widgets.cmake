# The widgets of the older generation and the instrument's picture widgets built on
# them: knob, sliders, radio buttons, switches and check boxes, pop-up view, tooltips,
# meters, tabs. Included from this folder's CMakeLists.txt.
target_sources(tavok_toolkit PRIVATE
  BoxPieces.cpp
  LumoraTabs.cpp
  MVButton.cpp
  MVCheckbox.cpp
  MVDragControl.cpp
  MVImageKnob.cpp
  MVMeters.cpp
  MVPopupView.cpp
  MVRadioButtons.cpp
  MVSlider.cpp
  MVSwitchButton.cpp
  MVTooltip.cpp
  ParameterGesture.cpp)
