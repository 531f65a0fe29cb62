# Cross build for 64-bit Windows with Debian's MinGW-w64 (GCC, posix threads).
#
#   cmake -S . -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/windows-x86_64-mingw.cmake \
#     -DTAVOK_WINDOWS_DEPS_DIR=<prefix holding the static libpng, libjpeg and FreeType>
#
# Libraries and headers are searched only in MinGW's own root and in the dependency
# prefix, never in the Linux system's folders; programs (juceaide, wine) are the build
# machine's.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(TAVOK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVOK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVOK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVOK_MINGW_TRIPLE}-windres)

# Checked compilations (try_compile) read this file again: hand them the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVOK_WINDOWS_DEPS_DIR)

set(CMAKE_FIND_ROOT_PATH /usr/${TAVOK_MINGW_TRIPLE})
if(TAVOK_WINDOWS_DEPS_DIR)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TAVOK_WINDOWS_DEPS_DIR})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
