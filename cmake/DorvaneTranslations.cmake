# The trainer's translations: translations/AREA_LANG.ts, kept in the
# repository, made into dorvane_LANG.qm (every area of a language in one
# file) with Qt's lrelease at build time, and a pseudo-translation for the
# tests (every text marked and 40 % longer) made from lupdate's scan of the
# sources. The tools run on the build machine, a Windows build included.
set(DORVANE_LANGUAGES de es)
find_program(DORVANE_LRELEASE NAMES lrelease lrelease-qt6
  PATHS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} NO_CMAKE_FIND_ROOT_PATH)
find_program(DORVANE_LUPDATE NAMES lupdate lupdate-qt6
  PATHS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} NO_CMAKE_FIND_ROOT_PATH)
if(NOT DORVANE_LRELEASE OR NOT DORVANE_LUPDATE)
  message(FATAL_ERROR "Qt's lrelease and lupdate are missing: install qt6-l10n-tools")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(DORVANE_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/translations)
set(DORVANE_QM_FILES)
foreach(language IN LISTS DORVANE_LANGUAGES)
  file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/translations/*_${language}.ts)
  set(qm ${DORVANE_TRANSLATIONS_DIR}/dorvane_${language}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DORVANE_TRANSLATIONS_DIR}
    COMMAND ${DORVANE_LRELEASE} -silent ${ts_files} -qm ${qm}
    DEPENDS ${ts_files}
    COMMENT "Making the ${language} translation")
  list(APPEND DORVANE_QM_FILES ${qm})
endforeach()

# Every program source the texts are scanned from.
set(DORVANE_TRANSLATED_SOURCES ${DORVANE_CORE_SOURCES} ${DORVANE_PLATFORM_SOURCES} ${DORVANE_DEVICES_SOURCES}
  ${DORVANE_GUI_SOURCES} ${DORVANE_PROGRESS_SOURCES} ${DORVANE_PROGRAM_SOURCES} ${DORVANE_WINDOW_MODULE_SOURCES})
list(REMOVE_DUPLICATES DORVANE_TRANSLATED_SOURCES)
set(pseudo ${DORVANE_TRANSLATIONS_DIR}/dorvane_pseudo.qm)
add_custom_command(OUTPUT ${pseudo}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/pseudo-translation
    --source ${CMAKE_CURRENT_SOURCE_DIR} --lupdate ${DORVANE_LUPDATE} --lrelease ${DORVANE_LRELEASE}
    --output ${pseudo}
  DEPENDS ${DORVANE_TRANSLATED_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/pseudo-translation
    ${CMAKE_CURRENT_SOURCE_DIR}/translations/areas.txt
  COMMENT "Making the pseudo-translation for the tests")
add_custom_target(dorvane_translations ALL DEPENDS ${DORVANE_QM_FILES} ${pseudo})

if(WIN32)
  install(FILES ${DORVANE_QM_FILES} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
else()
  install(FILES ${DORVANE_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/dorvane-trainer/translations)
endif()

# Qt's own translations of its dialogs and buttons: on Linux the system's
# (qt6-translations-l10n, recommended by the package); a Windows build ships
# the build machine's copies beside the trainer's.
if(WIN32)
  foreach(language IN LISTS DORVANE_LANGUAGES)
    find_file(DORVANE_QTBASE_QM_${language} qtbase_${language}.qm
      PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(DORVANE_QTBASE_QM_${language})
      install(FILES ${DORVANE_QTBASE_QM_${language}} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
    endif()
  endforeach()
endif()
