# The distribution's hardening flags for the program and its libraries:
# fortified library calls, a stack protector, format checks, a read-only
# relocation table bound at start (relro, bindnow). Taken from
# dpkg-buildflags where it is there, else the same set written out. Off in
# the sanitizer build, whose run-time checks do the same work.
option(DORVANE_HARDENING "Build with the distribution's hardening flags" ON)
set(DORVANE_HARDENING_COMPILE "")
set(DORVANE_HARDENING_LINK "")
if(DORVANE_HARDENING AND NOT DORVANE_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    set(flags "")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                              ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(value UNIX_COMMAND "${value}")
      set(${kind} ${value})
    endforeach()
    # The build type chooses debug information and optimisation; the
    # prefix map is for reproducible package builds, not ours.
    foreach(flag IN LISTS CPPFLAGS CXXFLAGS)
      if(NOT flag MATCHES "^-g|^-O|^-ffile-prefix-map=|^-Wdate-time$")
        list(APPEND DORVANE_HARDENING_COMPILE ${flag})
      endif()
    endforeach()
    set(DORVANE_HARDENING_LINK ${LDFLAGS})
  else()
    set(DORVANE_HARDENING_COMPILE -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security)
    set(DORVANE_HARDENING_LINK -Wl,-z,relro -Wl,-z,now)
  endif()
  if(MINGW)
    # A Windows program has no ELF relocation table to make read-only, and
    # the stack protector's and fortified calls' run-time is libssp: named
    # last on every link line, after the static libraries that need it.
    list(FILTER DORVANE_HARDENING_LINK EXCLUDE REGEX "^-Wl,-z,")
    if(DORVANE_HARDENING_COMPILE MATCHES "-fstack-protector|-D_FORTIFY_SOURCE")
      string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -lssp")
    endif()
  endif()
  message(STATUS "Hardening: ${DORVANE_HARDENING_COMPILE} ${DORVANE_HARDENING_LINK}")
endif()

function(dorvane_hardening target)
  foreach(flag IN LISTS DORVANE_HARDENING_COMPILE)
    # Fortified calls need optimisation; a Debug build would only warn.
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
      target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:${flag}>)
    else()
      target_compile_options(${target} PRIVATE ${flag})
    endif()
  endforeach()
  target_link_options(${target} PRIVATE ${DORVANE_HARDENING_LINK})
endfunction()
