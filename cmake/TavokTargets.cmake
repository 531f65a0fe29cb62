# Helpers that keep the project's own code under one set of warnings,
# while JUCE's module code (compiled into the plug-in's shared code) keeps its own.

set(TAVOK_SOURCE_ROOT ${CMAKE_SOURCE_DIR})

set(TAVOK_WARNING_FLAGS -Wall -Wextra)
if(TAVOK_WERROR)
  list(APPEND TAVOK_WARNING_FLAGS -Werror)
endif()

# The sanitizers apply to every target of the build, JUCE's module code as much as ours:
# a fault in how we use JUCE often shows inside JUCE.
if(TAVOK_SANITIZE)
  set(TAVOK_SANITIZE_FLAGS -fsanitize=${TAVOK_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_compile_options(${TAVOK_SANITIZE_FLAGS})
  add_link_options(${TAVOK_SANITIZE_FLAGS})
endif()

if(TAVOK_FUZZ)
  add_compile_options(-fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/tests/fuzz/coverage-ignorelist.txt)
endif()

# A target made only of the project's own code: warnings, root-relative includes.
function(tavok_own_target target)
  target_compile_options(${target} PRIVATE ${TAVOK_WARNING_FLAGS})
  target_include_directories(${target} PRIVATE ${TAVOK_SOURCE_ROOT})
endfunction()

# One area of the instrument (toolkit, presets, processor, editor): a static library of the
# project's own code, compiled against JUCE's headers with the configuration JUCE's module
# code was compiled with (tavok_juce, defined with the plug-in). Each area declares what it
# links with target_link_libraries; whatever links an area gets JUCE with it.
function(tavok_area_library target)
  add_library(${target} STATIC ${ARGN})
  tavok_own_target(${target})
  target_link_libraries(${target} PUBLIC tavok_juce)
  # The area is linked into the plug-in modules, which show the host only their entry points.
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE TRUE
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN TRUE)
endfunction()

# Registers every sub-folder that has a CMakeLists.txt, so that each area adds its own
# tests, tools or benchmarks without touching a shared list. In the engine-only build
# (no JUCE) only the folders named after JUCE_FREE are taken.
function(tavok_add_child_folders)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "JUCE_FREE")
  if(TAVOK_ENGINE_ONLY)
    set(children ${arg_JUCE_FREE})
  else()
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
  endif()
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The configuration every build of JUCE's modules in the project shares: no web browser,
# no curl (it breaks loading in hosts), no audio codecs (Debian's JUCE does not link the
# system ones), no splash screen or usage reporting.
set(TAVOK_JUCE_DEFINITIONS
  JUCE_WEB_BROWSER=0
  JUCE_USE_CURL=0
  JUCE_USE_FLAC=0
  JUCE_USE_OGGVORBIS=0
  JUCE_DISPLAY_SPLASH_SCREEN=0
  JUCE_REPORT_APP_USAGE=0)

# A target that compiles JUCE's modules: the shared configuration (PUBLIC or PRIVATE),
# JUCE's headers as system headers (their warnings are JUCE's, not ours), and the
# project's root-relative includes. No modal loops: a plug-in that runs one inside its
# host's process can hang the host, so the instrument's dialogues are all asynchronous.
# Only a program that is itself the host (our plug-in host, with MESSAGE_LOOPS) pumps
# JUCE's message loop.
function(tavok_compile_juce target scope)
  cmake_parse_arguments(PARSE_ARGV 2 arg "MESSAGE_LOOPS" "" "")
  set(loops 0)
  if(arg_MESSAGE_LOOPS)
    set(loops 1)
  endif()
  get_target_property(modules juce::juce_core INTERFACE_JUCE_MODULE_PATH)
  target_compile_definitions(${target} ${scope} ${TAVOK_JUCE_DEFINITIONS} JUCE_MODAL_LOOPS_PERMITTED=${loops})
  target_include_directories(${target} SYSTEM PRIVATE ${modules})
  target_include_directories(${target} PRIVATE ${TAVOK_SOURCE_ROOT})
endfunction()

# The target through which programs link a library that compiles JUCE's modules. JUCE
# links its modules privately, so their include paths and definitions are re-exported.
function(tavok_juce_interface name library)
  get_target_property(modules juce::juce_core INTERFACE_JUCE_MODULE_PATH)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${library})
  target_include_directories(${name} SYSTEM INTERFACE
    ${modules}
    $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${name} INTERFACE
    $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
endfunction()
