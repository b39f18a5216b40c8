# Run at install time (cmake --install) on the Windows build: copies Qt's
# PLUGINS into DESTINATION/<their folder> (platforms/qwindows.dll), then the
# DLLs that FILES (the program and its modules) and those plugins import, and
# theirs in turn, from the folders of DIRECTORIES, read with OBJDUMP -p. A
# DLL found in none of them is Windows' own and is left out. When the
# install strips (--strip), the copies are stripped with STRIP.
#
# Variables: DORVANE_DEPLOY_FILES, DORVANE_DEPLOY_PLUGINS, DORVANE_DEPLOY_DIRECTORIES,
# DORVANE_DEPLOY_DESTINATION, DORVANE_DEPLOY_OBJDUMP, DORVANE_DEPLOY_STRIP.

# The install script runs with old policies; this file reads as the project does.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

# Copies file into folder (below DESTDIR, as install does), stripped when asked.
function(deploy file folder)
  file(INSTALL ${file} DESTINATION ${folder})
  get_filename_component(name ${file} NAME)
  if(CMAKE_INSTALL_DO_STRIP AND DORVANE_DEPLOY_STRIP)
    execute_process(COMMAND ${DORVANE_DEPLOY_STRIP} "$ENV{DESTDIR}${folder}/${name}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endfunction()

set(queue ${DORVANE_DEPLOY_FILES})
foreach(plugin IN LISTS DORVANE_DEPLOY_PLUGINS)
  get_filename_component(folder ${plugin} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  deploy(${plugin} ${DORVANE_DEPLOY_DESTINATION}/${folder})
  list(APPEND queue ${plugin})
endforeach()
set(seen "")
while(queue)
  list(POP_FRONT queue file)
  execute_process(COMMAND ${DORVANE_DEPLOY_OBJDUMP} -p ${file}
    OUTPUT_VARIABLE dump RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${DORVANE_DEPLOY_OBJDUMP} cannot read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" name "${import}")
    string(STRIP "${name}" name)
    # Windows finds DLLs whatever the letter case of the import.
    string(TOLOWER "${name}" key)
    if(key IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${key})
    foreach(folder IN LISTS DORVANE_DEPLOY_DIRECTORIES)
      file(GLOB candidates LIST_DIRECTORIES false ${folder}/*.dll ${folder}/*.DLL)
      set(found "")
      foreach(candidate IN LISTS candidates)
        get_filename_component(candidate_name ${candidate} NAME)
        string(TOLOWER "${candidate_name}" candidate_key)
        if(candidate_key STREQUAL key)
          set(found ${candidate})
          break()
        endif()
      endforeach()
      if(found)
        deploy(${found} ${DORVANE_DEPLOY_DESTINATION})
        list(APPEND queue ${found})
        break()
      endif()
    endforeach()
  endforeach()
endwhile()
cmake_policy(POP)
