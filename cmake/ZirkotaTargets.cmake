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

# In the page's core, code that runs once per curve or on request (texts, the
# form, the documents), never per frame, is compiled for size: the page loads
# every byte of its core before it can run. The run, the model and the
# arithmetic stay compiled for speed; a tick of theirs at -Oz takes four times
# as long under WebAssembly. SOURCES_FOR_SPEED names a target's files that a
# tick or a drag step runs through, which keep the build's own optimisation.
function(zirkota_compile_for_size_in_page target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES_FOR_SPEED")
  if(EMSCRIPTEN)
    target_compile_options(${target} PRIVATE -Oz)
    set_source_files_properties(${arg_SOURCES_FOR_SPEED} TARGET_DIRECTORY ${target}
      PROPERTIES COMPILE_OPTIONS -O3)
  endif()
endfunction()
