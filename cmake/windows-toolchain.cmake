# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, the variant with
# posix threads (std::thread, std::mutex). scripts/windows/build-toolchain
# copies this file into its cache folder beside the prefix/ it builds Qt,
# PortAudio and LAME into, and builds Qt with the copy, so Qt's qt-cmake
# chains it for the trainer's Windows build; libraries are looked up in the
# MinGW sysroot and in that prefix alone, programs on the build machine, and
# pkg-config (PortAudio) reads the prefix's descriptions alone.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DORVANE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DORVANE_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${DORVANE_MINGW_TRIPLET} ${CMAKE_CURRENT_LIST_DIR}/prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_LIBDIR} ${CMAKE_CURRENT_LIST_DIR}/prefix/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
