# Desktop integration: icons rendered from their SVG sources (built into the
# program everywhere), and on Linux the launcher, AppStream metainfo, the man
# page, and a Debian package made by CPack.
set(DORVANE_APP_ID net.pardune.DorvaneTrainer)
set(DORVANE_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Renders svg at size x size pixels to out.
function(dorvane_render_icon svg size out)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${out} ${svg}
    DEPENDS ${svg} VERBATIM)
endfunction()

# Toolbar and window icons, built into the program at 1x and 2x.
set(DORVANE_ICON_FILES "")
foreach(name start textfile words qso stop setup finish)
  foreach(size 32 64)
    set(png ${CMAKE_BINARY_DIR}/icons/tool-${name}-${size}.png)
    dorvane_render_icon(${DORVANE_PACKAGING}/icons/tool-${name}.svg ${size} ${png})
    list(APPEND DORVANE_ICON_FILES ${png})
  endforeach()
endforeach()

# The program icon in the sizes the desktop asks for.
set(DORVANE_APP_ICON_SIZES 16 22 24 32 48 64 128 256)
set(DORVANE_APP_ICON_PNGS "")
foreach(size IN LISTS DORVANE_APP_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/icons/app-${size}.png)
  dorvane_render_icon(${DORVANE_PACKAGING}/icons/dorvane-trainer.svg ${size} ${png})
  list(APPEND DORVANE_APP_ICON_PNGS ${png})
  if(NOT WIN32)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${DORVANE_APP_ID}.png)
  endif()
endforeach()
list(APPEND DORVANE_ICON_FILES ${DORVANE_APP_ICON_PNGS})

# The lesson files' icon, in the same sizes, for the desktop's file managers.
if(NOT WIN32)
  set(DORVANE_LESSON_ICON application-x-dorvane-lesson)
  set(DORVANE_LESSON_ICON_PNGS "")
  foreach(size IN LISTS DORVANE_APP_ICON_SIZES)
    set(png ${CMAKE_BINARY_DIR}/icons/lesson-${size}.png)
    dorvane_render_icon(${DORVANE_PACKAGING}/icons/${DORVANE_LESSON_ICON}.svg ${size} ${png})
    list(APPEND DORVANE_LESSON_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
      RENAME ${DORVANE_LESSON_ICON}.png)
  endforeach()
  add_custom_target(dorvane_lesson_icons ALL DEPENDS ${DORVANE_LESSON_ICON_PNGS})
endif()

qt_add_resources(dorvane_gui dorvane_icons PREFIX /icons BASE ${CMAKE_BINARY_DIR}/icons
  FILES ${DORVANE_ICON_FILES})

# On Windows the program file carries the program icon (an .ico of those
# sizes, made by ImageMagick's convert) and its version information, compiled
# by windres from packaging/windows/dorvane-trainer.rc.in.
if(WIN32)
  enable_language(RC)
  find_program(DORVANE_IMAGEMAGICK_CONVERT convert REQUIRED)
  set(DORVANE_ICO ${CMAKE_BINARY_DIR}/icons/dorvane-trainer.ico)
  add_custom_command(OUTPUT ${DORVANE_ICO}
    COMMAND ${DORVANE_IMAGEMAGICK_CONVERT} ${DORVANE_APP_ICON_PNGS} ${DORVANE_ICO}
    DEPENDS ${DORVANE_APP_ICON_PNGS} VERBATIM)
  configure_file(${DORVANE_PACKAGING}/windows/dorvane-trainer.rc.in
    ${CMAKE_BINARY_DIR}/generated/dorvane-trainer.rc @ONLY)
  # windres reads the icon when it compiles the script: the icon is made first.
  set_source_files_properties(${CMAKE_BINARY_DIR}/generated/dorvane-trainer.rc PROPERTIES
    OBJECT_DEPENDS ${DORVANE_ICO})
  target_sources(dorvane-trainer PRIVATE ${CMAKE_BINARY_DIR}/generated/dorvane-trainer.rc ${DORVANE_ICO})
endif()

# The rest is the Linux desktop's and Debian's: none of it is built for Windows.
if(WIN32)
  return()
endif()

install(FILES ${DORVANE_PACKAGING}/icons/dorvane-trainer.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${DORVANE_APP_ID}.svg)
install(FILES ${DORVANE_PACKAGING}/${DORVANE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Lesson files as a type of their own, which the launcher opens; Debian's
# shared-mime-info and hicolor-icon-theme update their caches by trigger.
install(FILES ${DORVANE_PACKAGING}/${DORVANE_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${DORVANE_APP_ID}.xml)
install(FILES ${DORVANE_PACKAGING}/icons/${DORVANE_LESSON_ICON}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
# The project's web page, named in the AppStream metainfo.
set(DORVANE_HOMEPAGE "https://example.org/dorvane-trainer"
  CACHE STRING "The web page the AppStream metainfo names")
configure_file(${DORVANE_PACKAGING}/${DORVANE_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/${DORVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${DORVANE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Manual pages go compressed, as Debian has them.
find_program(GZIP gzip REQUIRED)
set(DORVANE_MAN_GZ ${CMAKE_BINARY_DIR}/dorvane-trainer.1.gz)
add_custom_command(OUTPUT ${DORVANE_MAN_GZ}
  COMMAND ${GZIP} -9nc ${DORVANE_PACKAGING}/dorvane-trainer.1 > ${DORVANE_MAN_GZ}
  DEPENDS ${DORVANE_PACKAGING}/dorvane-trainer.1)
add_custom_target(dorvane_man ALL DEPENDS ${DORVANE_MAN_GZ})
install(FILES ${DORVANE_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The copyright statement and the changelog, where Debian keeps them.
configure_file(${DORVANE_PACKAGING}/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
set(DORVANE_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${DORVANE_CHANGELOG_GZ}
  COMMAND ${GZIP} -9nc ${CMAKE_BINARY_DIR}/changelog > ${DORVANE_CHANGELOG_GZ}
  DEPENDS ${CMAKE_BINARY_DIR}/changelog)
add_custom_target(dorvane_changelog ALL DEPENDS ${DORVANE_CHANGELOG_GZ})
install(FILES ${DORVANE_PACKAGING}/copyright ${DORVANE_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian's heuristics cannot tell about the package, with the reason.
install(FILES ${DORVANE_PACKAGING}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME dorvane-trainer)

# Qt's plugins are loaded at run time, so dpkg-shlibdeps does not see them:
# the SQLite driver (the history) and the X11 platform plugin (the window)
# are named by the packages that hold them here, unless that package is one
# the program links against anyway.
set(DORVANE_PLUGIN_DEPENDS "")
find_program(DPKG_QUERY dpkg-query)
foreach(plugin sqldrivers/libqsqlite.so platforms/libqxcb.so)
  set(path ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin})
  set(package "")
  if(DPKG_QUERY AND EXISTS ${path})
    execute_process(COMMAND ${DPKG_QUERY} -S ${path} OUTPUT_VARIABLE owner ERROR_QUIET
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX REPLACE "^([^:, ]+).*" "\\1" package "${owner}")
  endif()
  if(package AND NOT package MATCHES "^libqt6(core|gui|widgets|network|sql)6$")
    list(APPEND DORVANE_PLUGIN_DEPENDS "${package} (>= ${Qt6_VERSION})")
  endif()
endforeach()
list(JOIN DORVANE_PLUGIN_DEPENDS ", " DORVANE_PLUGIN_DEPENDS)

# Debian package: library dependencies from dpkg-shlibdeps; the MP3 encoder
# is loaded at run time when present, so it is only recommended.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dorvane-trainer)
set(CPACK_PACKAGE_VENDOR "Pardune Software")
set(CPACK_PACKAGE_CONTACT "Pardune Software <dorvane-trainer@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Morse code (CW) trainer with the incremental character method")
set(CPACK_PACKAGE_DESCRIPTION
  "Learn to copy Morse code by ear: random groups, words, sample contacts and\n"
  "text files in timed sessions, with noise, fading, interfering stations,\n"
  "recording to WAV or MP3 and rig keying through a serial port.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${DORVANE_PLUGIN_DEPENDS}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libmp3lame0, qt6-translations-l10n")
# speech-dispatcher's client speaks results when it is there (loaded at run time).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pulseaudio | pipewire-pulse, libspeechd2")
set(CPACK_STRIP_FILES ON)
include(CPack)
