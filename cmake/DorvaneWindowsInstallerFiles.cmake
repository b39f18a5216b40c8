# Run by the installer target (cmake -P): writes OUT, the NSIS include that
# packaging/windows/installer.nsi reads, from the staged folder STAGE: the
# macro INSTALL_FILES (a File for each staged file, under SetOutPath of its
# folder), the macro UNINSTALL_FILES (a Delete for each, then RMDir of their
# folders, deepest first, which leaves a folder holding anything else) and
# SIZE_KB, the installed size for Add/Remove Programs.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)

# A path as NSIS reads it inside double quotes: "$" doubled, "\" between folders.
function(nsis_path out path)
  string(REPLACE "$" "$$" path "${path}")
  string(REPLACE "/" "\\" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

set(install "!macro INSTALL_FILES\n")
set(uninstall "!macro UNINSTALL_FILES\n")
set(folders "")
set(current "-")
set(bytes 0)
foreach(file IN LISTS files)
  get_filename_component(folder ${file} DIRECTORY)
  if(NOT "${folder}" STREQUAL "${current}")
    nsis_path(target "${folder}")
    if("${folder}" STREQUAL "")
      string(APPEND install "  SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND install "  SetOutPath \"$INSTDIR\\${target}\"\n")
      # Each folder and those above it, for RMDir.
      set(above ${folder})
      while(NOT above STREQUAL "")
        list(APPEND folders ${above})
        get_filename_component(above ${above} DIRECTORY)
      endwhile()
    endif()
    set(current "${folder}")
  endif()
  string(REPLACE "$" "$$" source "${STAGE}/${file}")
  nsis_path(target "${file}")
  string(APPEND install "  File \"${source}\"\n")
  string(APPEND uninstall "  Delete \"$INSTDIR\\${target}\"\n")
  file(SIZE ${STAGE}/${file} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
string(APPEND install "  SetOutPath \"$INSTDIR\"\n!macroend\n")

list(REMOVE_DUPLICATES folders)
# Deepest first: longer paths of a folder sort after it, so reverse order.
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
  nsis_path(target "${folder}")
  string(APPEND uninstall "  RMDir \"$INSTDIR\\${target}\"\n")
endforeach()
string(APPEND uninstall "!macroend\n")

math(EXPR kilobytes "(${bytes} + 1023) / 1024")
file(WRITE ${OUT} "; Written by cmake/DorvaneWindowsInstallerFiles.cmake from ${STAGE}.\n"
  "!define SIZE_KB ${kilobytes}\n${install}${uninstall}")
