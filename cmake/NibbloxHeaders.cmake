# SPDX-License-Identifier: GPL-3.0-or-later
# Each library gets an include root of its own that holds links to its public headers only, under
# the folder name the code includes them by ("game/Rules.h"). A target thus reaches the
# headers of what it links and nothing else: an include that runs up a layer fails to compile.
function(nibblox_public_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS ARGN)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
