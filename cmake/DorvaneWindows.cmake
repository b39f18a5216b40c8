# The Windows build: cross-compiled with MinGW-w64 against the Qt and
# PortAudio that scripts/windows/build-toolchain builds (scripts/windows/build
# configures it), its programs and tests run here under Wine.
if(NOT WIN32)
  return()
endif()

# MinGW's math.h declares M_PI and the other constants only when asked.
add_compile_definitions(_USE_MATH_DEFINES)

# The folders of the DLLs the programs load: Qt's and PortAudio's, and the
# compiler's run-time (libstdc++, libgcc, libssp, winpthread).
set(DORVANE_WINDOWS_DLL_DIRS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${path}")
    get_filename_component(folder ${path} DIRECTORY)
    list(APPEND DORVANE_WINDOWS_DLL_DIRS ${folder})
  endif()
endforeach()
list(REMOVE_DUPLICATES DORVANE_WINDOWS_DLL_DIRS)

if(CMAKE_CROSSCOMPILING)
  # Programs built here (the tests) run under Wine, in a Wine prefix of the
  # build tree's own, with those folders on the DLL search path.
  list(JOIN DORVANE_WINDOWS_DLL_DIRS : dll_path)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/scripts/windows/wine-run
    --prefix=${CMAKE_BINARY_DIR}/wine --dll-path=${dll_path})
  # Qt's offscreen platform reads its fonts from one folder there: the build
  # machine's DejaVu fonts (fonts-dejavu-core) for the tests.
  find_path(DORVANE_TEST_FONT_DIR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endif()
