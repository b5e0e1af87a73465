# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler (the POSIX
# threading variant, which std::thread and std::mutex need). Programs are
# linked statically, the C++ runtime and winpthread included, so that a
# built .exe runs with no DLL beside it. Test programs run under wine
# through the emulator wrapper beside this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DORVANTA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DORVANTA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DORVANTA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DORVANTA_MINGW_TRIPLET}-windres)

# Headers and libraries of the target only; programs (help2man, gzip) of
# the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${DORVANTA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Every test program, and the build-time tools the build runs, start
# through wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
