# How the project's own targets are made.

# Warnings are errors for the project's own code; every target calls this.
function(zirkota_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wconversion -Wno-sign-conversion -Werror -ffp-contract=off -fno-fast-math
    # g++ 12 reports std::string concatenation at -O3 as overlapping memcpy
    # (GCC bug 105329), a false alarm.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# A layer's library: the static library zirkota_NAME with the alias
# zirkota::NAME, built with the warnings above. Its users include its headers
# under the folder's name ("model/Canvas.h"), so an include says its layer; the
# include folder holds only a link to this one folder, so a library sees the
# headers of just the layers it links.
#
#   zirkota_library(NAME SOURCES file.cpp... [PUBLIC target...] [PRIVATE target...])
#
# PUBLIC names the layers (and libraries) its headers need; PRIVATE those only
# its sources use.
function(zirkota_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
  if(NOT arg_SOURCES OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zirkota_library(${name}): SOURCES, PUBLIC and PRIVATE lists only")
  endif()
  set(target zirkota_${name})
  add_library(${target} STATIC ${arg_SOURCES})
  add_library(zirkota::${name} ALIAS ${target})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${include_root})
  if(arg_PUBLIC)
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC})
  endif()
  if(arg_PRIVATE)
    target_link_libraries(${target} PRIVATE ${arg_PRIVATE})
  endif()
  zirkota_warnings(${target})
endfunction()

# A program of the project (a tool, a benchmark, a fuzz target, a test's
# helper): the executable NAME built with the warnings above.
#
#   zirkota_executable(NAME SOURCES file.cpp... [LINK target...])
#
# LINK names the layers and libraries it links.
function(zirkota_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  if(NOT arg_SOURCES OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zirkota_executable(${name}): SOURCES and LINK lists only")
  endif()
  add_executable(${name} ${arg_SOURCES})
  if(arg_LINK)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
  endif()
  zirkota_warnings(${name})
endfunction()
