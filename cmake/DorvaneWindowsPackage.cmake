# The Windows build's install and installer. `cmake --install` puts the
# program, its modules, the word lists, sample contacts and help page, Qt's
# plugins it needs (the Windows platform, the Windows style, SQLite) and
# every DLL those import from Qt's, PortAudio's and the compiler's folders
# into one folder (bin/), as a Windows program has them; the `installer`
# target stages that install, stripped, and makes
# dorvane-trainer-<version>-setup.exe from it with NSIS's makensis
# (packaging/windows/installer.nsi). lame_enc.dll is not shipped.
if(NOT WIN32)
  return()
endif()

set(plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
set(DORVANE_WINDOWS_PLUGINS
  ${plugins}/platforms/qwindows.dll
  ${plugins}/styles/qwindowsvistastyle.dll
  ${plugins}/sqldrivers/qsqlite.dll)
foreach(plugin IN LISTS DORVANE_WINDOWS_PLUGINS)
  if(NOT EXISTS ${plugin})
    message(FATAL_ERROR "Qt's plugin ${plugin} is missing")
  endif()
endforeach()

if(NOT CMAKE_OBJDUMP OR NOT CMAKE_STRIP)
  message(FATAL_ERROR "MinGW's objdump and strip are missing")
endif()
install(CODE "
  set(DORVANE_DEPLOY_FILES \"$<TARGET_FILE:dorvane-trainer>;$<TARGET_FILE:dorvane-window>;$<TARGET_FILE:dorvane-progress>\")
  set(DORVANE_DEPLOY_PLUGINS \"${DORVANE_WINDOWS_PLUGINS}\")
  set(DORVANE_DEPLOY_DIRECTORIES \"${DORVANE_WINDOWS_DLL_DIRS}\")
  set(DORVANE_DEPLOY_DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  set(DORVANE_DEPLOY_OBJDUMP \"${CMAKE_OBJDUMP}\")
  set(DORVANE_DEPLOY_STRIP \"${CMAKE_STRIP}\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/DorvaneWindowsDeploy.cmake\")
")

find_program(DORVANE_MAKENSIS makensis)
if(NOT DORVANE_MAKENSIS)
  message(STATUS "makensis (Debian's nsis) is missing: no installer target")
  return()
endif()
set(DORVANE_SETUP ${CMAKE_BINARY_DIR}/dorvane-trainer-${PROJECT_VERSION}-setup.exe)
set(stage ${CMAKE_BINARY_DIR}/installer/stage)
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/*)
add_custom_command(OUTPUT ${DORVANE_SETUP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${stage} --strip
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${stage}/${CMAKE_INSTALL_BINDIR} -DOUT=${CMAKE_BINARY_DIR}/installer/files.nsh
    -P ${CMAKE_CURRENT_LIST_DIR}/DorvaneWindowsInstallerFiles.cmake
  COMMAND ${DORVANE_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DOUTFILE=${DORVANE_SETUP}
    -DFILES=${CMAKE_BINARY_DIR}/installer/files.nsh -DICON=${DORVANE_ICO}
    ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/installer.nsi
  DEPENDS dorvane-trainer dorvane-window dorvane-progress ${DORVANE_ICO} ${data_files}
    ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/installer.nsi
    ${CMAKE_CURRENT_LIST_DIR}/DorvaneWindowsDeploy.cmake
    ${CMAKE_CURRENT_LIST_DIR}/DorvaneWindowsInstallerFiles.cmake
  COMMENT "Making ${DORVANE_SETUP} with NSIS"
  VERBATIM)
# Part of the build whenever the program is (tests/ then runs it under Wine).
get_target_property(program_left_out dorvane-trainer EXCLUDE_FROM_ALL)
if(program_left_out)
  add_custom_target(installer DEPENDS ${DORVANE_SETUP})
  set(DORVANE_INSTALLER_BUILT OFF)
else()
  add_custom_target(installer ALL DEPENDS ${DORVANE_SETUP})
  set(DORVANE_INSTALLER_BUILT ON)
endif()
