# Writes the installer's list of factory presets: two NSIS macros, one that installs every
# file of the generated "Factory Presets" tree and one that removes exactly those files and
# then their folders when they are empty.
#   cmake -DTREE=<Factory Presets folder> -DOUTPUT=<file.nsh> -P FactoryPresetList.cmake

if(NOT IS_DIRECTORY "${TREE}")
  message(FATAL_ERROR "No factory preset tree at ${TREE}")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${TREE}" "${TREE}/*")
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "The factory preset tree ${TREE} is empty")
endif()

# NSIS reads $ as the start of a variable.
function(nsis_text out text)
  string(REPLACE "$" "$$" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(install "!macro TavokInstallFactoryPresets FOLDER\n")
set(remove "!macro TavokRemoveFactoryPresets FOLDER\n")
set(folders)
set(current_folder "")

foreach(file IN LISTS files)
  get_filename_component(folder "${file}" DIRECTORY)
  string(REPLACE "/" "\\" windows_file "${file}")
  string(REPLACE "/" "\\" windows_folder "${folder}")
  nsis_text(windows_file "${windows_file}")
  nsis_text(windows_folder "${windows_folder}")
  nsis_text(source "${TREE}/${file}")

  if(NOT folder STREQUAL current_folder)
    set(current_folder "${folder}")
    string(APPEND install "  SetOutPath \"\${FOLDER}\\${windows_folder}\"\n")
    list(APPEND folders "${windows_folder}")
  endif()
  string(APPEND install "  File \"${source}\"\n")
  string(APPEND remove "  Delete \"\${FOLDER}\\${windows_file}\"\n")
endforeach()

# Deeper folders first, so that each is empty when its turn comes.
list(REVERSE folders)
foreach(folder IN LISTS folders)
  if(NOT folder STREQUAL "")
    string(APPEND remove "  RMDir \"\${FOLDER}\\${folder}\"\n")
  endif()
endforeach()
string(APPEND remove "  RMDir \"\${FOLDER}\"\n")

string(APPEND install "!macroend\n")
string(APPEND remove "!macroend\n")

# Written whole, and only when it changed, so that the installer is not rebuilt needlessly.
file(WRITE "${OUTPUT}.part" "${install}\n${remove}")
file(COPY_FILE "${OUTPUT}.part" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.part")
