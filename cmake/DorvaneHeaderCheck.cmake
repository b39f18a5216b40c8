# Every header of the lower folders must compile on its own with QtCore alone:
# one generated translation unit per header (included twice, so a missing
# include guard shows too), built into an object library that sees only the
# source tree and Qt6::Core. A header that pulls in QtWidgets, QtSql or a
# header it does not include itself fails the build.
#
# T*.h are forms and components and may use the GUI modules; the ones named in
# DORVANE_CORE_COMPONENT_HEADERS are components that stay QtCore-only.
set(DORVANE_CORE_HEADER_FOLDERS audio store alphabet signal sender recording history session platform soundoutput progress sources recorder rig checking guide help commandline render)
set(DORVANE_CORE_COMPONENT_HEADERS sender/TCWSender.h)

function(dorvane_header_check target)
  set(headers ${DORVANE_CORE_COMPONENT_HEADERS})
  foreach(dir IN LISTS DORVANE_CORE_HEADER_FOLDERS)
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
      continue()
    endif()
    file(GLOB found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    foreach(h IN LISTS found)
      get_filename_component(name ${h} NAME)
      if(NOT name MATCHES "^T")
        list(APPEND headers ${h})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES headers)

  set(sources "")
  foreach(h IN LISTS headers)
    string(MAKE_C_IDENTIFIER "${h}" id)
    set(tu ${CMAKE_CURRENT_BINARY_DIR}/header_check/${id}.cpp)
    file(CONFIGURE OUTPUT ${tu} CONTENT "#include \"${h}\"\n#include \"${h}\"\n" @ONLY)
    list(APPEND sources ${tu})
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE Qt6::Core)
  # Nothing is linked or run: meta-object code is not needed to compile.
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  dorvane_warnings(${target})
endfunction()
