# The widgets: the older generation (knob, sliders, radio buttons, switches and check boxes,
# pop-up view, tooltips, meters, tabs) and the instrument's picture widgets built on them,
# and the newer generation (plate, envelope editor, knob family, note-length picker, XY
# pad). Included from this folder's CMakeLists.txt.
target_sources(tavok_toolkit PRIVATE
  BoxPieces.cpp
  LumoraADSR.cpp
  LumoraKnob.cpp
  LumoraPlate.cpp
  LumoraPopupList.cpp
  LumoraRadioButtons.cpp
  LumoraTabs.cpp
  LumoraXYPad.cpp
  MirrorImage.cpp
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
  ParameterButton.cpp
  ParameterGesture.cpp)
