# The Windows build: a cross build with MinGW-w64 (cmake/toolchains/windows-x86_64-mingw.cmake)
# of the VST3 and VST 2 modules, the render tool, the installer and the Windows tests, in
# a build folder of its own (scripts/build-windows.sh makes build-windows/).
#
# What the build-time tools generate (artwork, browser resources, factory presets) is
# platform-free data: the Windows build takes it from a native build of the same sources,
# TAVOK_NATIVE_BUILD_DIR, and asks that build to bring it up to date first. The native
# build also holds the programs that drive the Windows tests from Linux.

set(TAVOK_NATIVE_BUILD_DIR "" CACHE PATH "The native (Linux) build of the same sources")
if(NOT IS_DIRECTORY "${TAVOK_NATIVE_BUILD_DIR}" OR NOT EXISTS "${TAVOK_NATIVE_BUILD_DIR}/CMakeCache.txt")
  message(FATAL_ERROR "The Windows build needs a configured native build: -DTAVOK_NATIVE_BUILD_DIR=<folder> "
                      "(scripts/build-windows.sh passes build/).")
endif()
get_filename_component(TAVOK_NATIVE_BUILD_DIR "${TAVOK_NATIVE_BUILD_DIR}" ABSOLUTE)

# The same JUCE as the native build: Debian's, which lies outside MinGW's root (its
# juceaide runs on the build machine).
if(NOT JUCE_DIR)
  load_cache(${TAVOK_NATIVE_BUILD_DIR} READ_WITH_PREFIX native_ JUCE_DIR)
  set(JUCE_DIR ${native_JUCE_DIR} CACHE PATH "Debian's JUCE CMake package folder" FORCE)
endif()

# No benchmarks: their numbers belong to the native build.
set(TAVOK_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# Modules and programs that import only Windows' own DLLs: the C++ runtime, libgcc and
# winpthreads are linked in. Release modules carry no symbols (half their size).
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)

# The libraries Debian's JUCE takes from the system (it has no bundled copies), found in
# MinGW's root (zlib) and in the dependency prefix (scripts/windows-deps.sh).
set(ZLIB_USE_STATIC_LIBS ON) # libz.a, not the import library of zlib1.dll
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
add_library(tavok_juce_system_libraries INTERFACE)
target_link_libraries(tavok_juce_system_libraries INTERFACE PNG::PNG JPEG::JPEG ZLIB::ZLIB)

# Debian's fst headers for the VST 2 interface shim, without the rest of /usr/include,
# which must stay out of a MinGW build.
find_path(TAVOK_FST_INCLUDE_DIR pluginterfaces/fst/fst.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT TAVOK_FST_INCLUDE_DIR)
  message(FATAL_ERROR "Debian's fst-dev headers are missing (scripts/install-deps.sh installs them).")
endif()
file(COPY ${TAVOK_FST_INCLUDE_DIR}/pluginterfaces/fst DESTINATION ${CMAKE_BINARY_DIR}/fst/pluginterfaces)
set(TAVOK_FST_FOLDER ${CMAKE_BINARY_DIR}/fst)

# Wine runs the Windows programs: the tests' and the build's own.
find_program(TAVOK_WINE wine REQUIRED)
find_program(TAVOK_WINESERVER wineserver REQUIRED)
set(TAVOK_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)

# The native build's generated files, brought up to date by that build. Its factory preset
# stamp changes whenever the factory presets are written again.
set(TAVOK_FACTORY_PRESET_STAMP ${TAVOK_NATIVE_BUILD_DIR}/presets/factory-presets.stamp)
function(tavok_native_generated_files)
  add_custom_target(tavok_native_generated
    COMMAND ${CMAKE_COMMAND} --build ${TAVOK_NATIVE_BUILD_DIR} --target tavok_artwork tavok_factory_preset_files
    BYPRODUCTS ${TAVOK_BUILT_ASSET_ARCHIVE} ${TAVOK_BROWSER_RESOURCE_FILES} ${TAVOK_FACTORY_PRESET_STAMP}
    COMMENT "Bringing the native build's artwork and factory presets up to date"
    VERBATIM)
  foreach(name tavok_artwork tavok_factory_preset_files)
    add_custom_target(${name})
    add_dependencies(${name} tavok_native_generated)
  endforeach()
endfunction()
