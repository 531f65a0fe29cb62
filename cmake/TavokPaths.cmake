# The paths that areas of the build share, defined once before any area is added, so that
# no area depends on another having been configured first.

# The Overpass fonts come from npm at a pinned version (scripts/fetch-fonts.sh checks them).
set(TAVOK_FONT_DIR ${CMAKE_SOURCE_DIR}/.cache/fonts CACHE PATH "Folder holding the fetched Overpass fonts")

# The build that runs the build-time tools: this one, or for the Windows build the native
# build it takes its generated files from (cmake/TavokWindows.cmake).
if(TAVOK_WINDOWS)
  set(tavok_generating_build ${TAVOK_NATIVE_BUILD_DIR})
else()
  set(tavok_generating_build ${CMAKE_BINARY_DIR})
endif()

# What the artwork generator (tools/artwork) draws: the asset archive, read by the
# toolkit's tests, the widget gallery and the install step; a contact sheet; and the preset
# browser's pictures and fonts, which presets/resources compiles into the module.
set(TAVOK_ARTWORK_DIR ${tavok_generating_build}/artwork)
set(TAVOK_BUILT_ASSET_ARCHIVE ${TAVOK_ARTWORK_DIR}/appdata/Assets.mva)
set(TAVOK_CONTACT_SHEET ${TAVOK_ARTWORK_DIR}/contact-sheet.png)

# The browser's resources are the names listed in their catalogue.
set(tavok_browser_catalogue ${CMAKE_SOURCE_DIR}/presets/resources/BrowserResourceCatalogue.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tavok_browser_catalogue})
file(STRINGS ${tavok_browser_catalogue} tavok_catalogue_lines REGEX "^ *{ \"pm_[a-z_]+\"")
set(tavok_browser_files "")
foreach(line IN LISTS tavok_catalogue_lines)
  string(REGEX MATCH "\"(pm_[a-z_]+)\"" name_match "${line}")
  list(APPEND tavok_browser_files ${TAVOK_ARTWORK_DIR}/browser/${CMAKE_MATCH_1})
endforeach()
# Set with a value: a build folder configured before these were defined here still holds
# cache entries of the same names, which an empty set() would uncover.
set(TAVOK_BROWSER_RESOURCE_FILES ${tavok_browser_files})

# The factory presets as the build generates them from presets/factory; the tests load them
# from here and the install step copies the tree into the product folder.
set(TAVOK_FACTORY_PRESET_TREE "${tavok_generating_build}/presets/Factory Presets")

# Where the tests leave the pictures of the editor they render, and the Standalone's
# screenshot, for people to look at.
set(TAVOK_EDITOR_RENDERS_DIR ${CMAKE_BINARY_DIR}/editor-renders)
