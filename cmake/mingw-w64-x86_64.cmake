# Cross-compiles Platewise for 64-bit Windows with Debian's MinGW-w64 (posix threads):
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
# The C and C++ run-times and winpthread are linked statically, so platewise.exe needs no DLL
# beside it. Programs of the build (tests, test discovery) run under Wine through
# tools/wine-run.sh, with a private Wine prefix and an Xvfb display in the build tree's wine/.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(PLATEWISE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PLATEWISE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PLATEWISE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PLATEWISE_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PLATEWISE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static takes libwinpthread's static archive as well as libgcc's and libstdc++'s.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

get_filename_component(PLATEWISE_WINE_RUN "${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${PLATEWISE_WINE_RUN};${CMAKE_BINARY_DIR}/wine")
