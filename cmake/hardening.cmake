# The hardening a Debian package build gets: dpkg-buildflags' own flags with every hardening
# feature on (fortify, stack protector, relro and now), and position-independent programs.
# Only those flags are taken: optimisation and debug information stay the build type's.
# Fortify needs the optimiser, and the sanitizers and the fuzzer bring checks of their own,
# so those builds go without.
option(ZORVENKA_HARDENING "Harden the programs as a Debian package build does" ON)
if(ZORVENKA_HARDENING AND NOT ZORVENKA_SANITIZE AND NOT ZORVENKA_FUZZ
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      foreach(flag IN LISTS flags)
        if(flag MATCHES "^(-D_FORTIFY_SOURCE=|-fstack-protector|-fstack-clash-protection|-fcf-protection|-Wformat$|-Werror=format-security)")
          add_compile_options(${flag})
        elseif(flag MATCHES "^-Wl,-z,")
          add_link_options(${flag})
        endif()
      endforeach()
    endforeach()
  else()
    message(WARNING "dpkg-buildflags not found: the programs are built without hardening")
  endif()
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
