# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all): position
# independent executables, buffer checks in the C library's string and memory functions where
# the compiler optimises, stack protection, and a global offset table the loader resolves at
# start and then makes read-only (relro, bindnow). Every library and program gets it, so the
# package's program carries it through the libraries it links. The fuzzing build keeps to its
# sanitizers.
if(NIBBLOX_FUZZ)
  return()
endif()
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# _FORTIFY_SOURCE needs optimisation; a value the environment's flags set is replaced.
add_compile_options(
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
  -fstack-protector-strong -fstack-clash-protection)
add_link_options(LINKER:-z,relro LINKER:-z,now)
