# ombrix_transition_objects(<cpu|gpu> <folder> <dir> <sources>): a transition's sources
# compiled once, into two object libraries that its plug-in and the tests link.
# <folder>_module holds the globals the library defines: its record and dialog tables in
# *_tables.cpp, and for a GPU transition its render description and dialog layout in
# *_render.cpp and *_dialog.cpp. <folder>_kernels holds everything else (a CPU transition's
# kernels, operations and render; a GPU transition's tables of values, uniform formulas, pass
# objects and shaders), so that the kernels of several transitions link into one test program.
function(ombrix_transition_objects generation folder dir sources)
  if(generation STREQUAL "gpu")
    set(globals "_(tables|render|dialog)\\.cpp$")
  else()
    set(globals "_tables\\.cpp$")
  endif()
  set(kernels ${sources})
  list(FILTER kernels EXCLUDE REGEX "${globals}")
  set(module ${sources})
  list(FILTER module INCLUDE REGEX "${globals}")
  add_library(${folder}_kernels OBJECT ${kernels})
  target_include_directories(${folder}_kernels PUBLIC ${dir})
  target_link_libraries(${folder}_kernels PUBLIC ${generation}_framework)
  add_library(${folder}_module OBJECT ${module})
  target_link_libraries(${folder}_module PUBLIC ${folder}_kernels)
endfunction()

# ombrix_transition(<cpu|gpu> <folder> <library> NAME <display name> DESCRIPTION <text>
#                   [MATCH <match name>] [OPTIONS "<b4> <b5>"]
#                   [TRAFFIC_8BIT "<passes>"] [TRAFFIC_FLOAT "<passes>"] [GLOW_AT_ENDS])
# Makes one plug-in library from the transition's folder and its generation's framework,
# with its property list and manifest resources and `xEffect` as its only export, and adds
# the transition to the list that the tests, the demo, `sheet` and `bench` go through.
#
# TRAFFIC_*: the frame traffic of the transition's pipeline in that format, the floor `bench`
# measures it against: one pass per operation, separated by spaces, each "<frames read>><frame
# written>" for a pass of four band threads or "<frames read>=<frame written>" for one that runs
# on the calling thread alone (the 8-bit converters, a one-thread blend). Host frames are o
# (outgoing), i (incoming) and d (destination), 8-bit or float as the format is; capital
# letters are float work frames. A box blur is four passes. E.g.
# "o=A A>T T>A AB>d": the outgoing 8-bit clip converted into A on one thread, two blur passes,
# a mix of A and B.
#
# GLOW_AT_ENDS: the transition draws something of its own into the frame even at t = 0 and
# t = 1 (a glow reaching in at an edge), so the common tests do not ask its ends to be exactly
# the clips; its own tests check what its ends show.
set(OMBRIX_PLUGINS "" CACHE INTERNAL "")
function(ombrix_transition generation folder library)
  cmake_parse_arguments(T "GLOW_AT_ENDS" "NAME;MATCH;DESCRIPTION;OPTIONS;TRAFFIC_8BIT;TRAFFIC_FLOAT" "" ${ARGN})
  if(NOT T_MATCH)
    set(T_MATCH "${T_NAME}")
  endif()
  if(NOT T_OPTIONS)
    set(T_OPTIONS "00 00")
  endif()
  if(generation STREQUAL "cpu")
    set(category "Brindlewox")
    set(suffix ".prm")
  else()
    set(category "Brindlewox II")
    set(suffix ".dll")
  endif()

  set(gen ${CMAKE_CURRENT_BINARY_DIR}/generated/${library})
  set(PIPL_BIN ${gen}/pipl.bin)
  set(MANIFEST ${gen}/plugin.manifest)
  set(PLUGIN_ID "Ombrix.${library}")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/plugin.manifest ${MANIFEST} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/plugin.rc.in ${gen}/plugin.rc @ONLY)
  add_custom_command(OUTPUT ${PIPL_BIN}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/make_pipl.py --out ${PIPL_BIN}
            --name "${T_NAME}" --match "${T_MATCH}" --category "${category}"
            --description "${T_DESCRIPTION}" --options "${T_OPTIONS}"
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_pipl.py ${CMAKE_SOURCE_DIR}/transitions.cmake
    VERBATIM)
  set_source_files_properties(${gen}/plugin.rc PROPERTIES OBJECT_DEPENDS "${PIPL_BIN};${MANIFEST}")

  set(dir ${CMAKE_SOURCE_DIR}/${generation}/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  ombrix_transition_objects(${generation} ${folder} ${dir} "${sources}")
  add_library(${library} SHARED ${gen}/plugin.rc ${CMAKE_SOURCE_DIR}/cmake/plugin.def)
  target_link_libraries(${library} PRIVATE ${folder}_kernels ${folder}_module)
  if(generation STREQUAL "gpu")
    set_property(GLOBAL APPEND PROPERTY OMBRIX_GPU_TRANSITIONS "${folder}|${library}${suffix}")
  endif()
  set_target_properties(${library} PROPERTIES PREFIX "" SUFFIX "${suffix}")
  # Stripped: the deliverable carries no symbols, and a host that loads it to scan it maps
  # less than half the bytes.
  target_link_options(${library} PRIVATE -Wl,--undefined=xEffect -s)
  # A transition's own build steps (a GPU transition's shaders: ombrix_gpu_shaders), run in
  # this directory so that the files they generate belong to the targets made here.
  if(EXISTS ${dir}/CMakeLists.txt)
    include(${dir}/CMakeLists.txt)
  endif()
  set(OMBRIX_PLUGINS "${OMBRIX_PLUGINS};${library}${suffix}" CACHE INTERNAL "")
  set_property(GLOBAL APPEND PROPERTY OMBRIX_PLUGIN_TARGETS ${library})
  if(generation STREQUAL "cpu")
    set_property(GLOBAL APPEND PROPERTY OMBRIX_CPU_FOLDERS ${folder})
  endif()
  string(REPLACE " " ", 0x" option_bytes "0x${T_OPTIONS}")
  if(T_GLOW_AT_ENDS)
    set(ends_are_clips false)
  else()
    set(ends_are_clips true)
  endif()
  # A GPU transition's texture samples per output pixel, declared with its shaders.
  get_property(samples GLOBAL PROPERTY OMBRIX_GPU_SAMPLES_${folder})
  if(NOT samples)
    set(samples 0)
  endif()
  set_property(GLOBAL APPEND_STRING PROPERTY OMBRIX_TRANSITION_ENTRIES
    "    {\"${generation}\", \"${library}${suffix}\", \"${T_NAME}\", \"${T_MATCH}\", \"${T_DESCRIPTION}\", {${option_bytes}}, \"${T_TRAFFIC_8BIT}\", \"${T_TRAFFIC_FLOAT}\", ${ends_are_clips}, ${samples}},\n")
endfunction()

# The list of transitions as a C++ header, after transitions.cmake: the one list the tests,
# the demo, `sheet` and `bench` read.
function(ombrix_write_transition_list)
  get_property(entries GLOBAL PROPERTY OMBRIX_TRANSITION_ENTRIES)
  set(dir ${CMAKE_BINARY_DIR}/generated/transition_list)
  file(CONFIGURE OUTPUT ${dir}/transition_list.h CONTENT "// Made by the build from transitions.cmake.
#pragma once

struct TransitionEntry {
    const char* generation;   // \"cpu\" or \"gpu\"
    const char* library;      // file name of the built library
    const char* name;
    const char* matchName;
    const char* description;
    unsigned char optionBytes[2];  // option bytes 4 and 5 of the property list
    const char* traffic8Bit;   // frame traffic of the pipeline, see cmake/plugins.cmake
    const char* trafficFloat;
    bool endsAreClips;         // t = 0 and t = 1 show exactly the clips (no GLOW_AT_ENDS)
    int textureSamples;        // GPU: texture samples per output pixel at the defaults; CPU: 0
};

inline const TransitionEntry transitionList[] = {
${entries}};
" @ONLY)
  add_library(transition_list INTERFACE)
  target_include_directories(transition_list INTERFACE ${dir})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/gpu_transitions.cmake)
