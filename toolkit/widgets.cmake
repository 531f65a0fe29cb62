# The widgets of the older generation and the instrument's picture widgets built on
# them: knob, sliders, radio buttons, switches and check boxes, pop-up view, tooltips,
# meters, tabs.
tavok_add_instrument_sources(
  ${CMAKE_CURRENT_LIST_DIR}/BoxPieces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LumoraTabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MVButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MVCheckbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MVImageKnob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MVMeters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MVPopupView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MVRadioButtons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MVSlider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MVSwitchButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MVTooltip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParameterGesture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueDrag.cpp)
