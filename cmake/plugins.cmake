# ombrix_transition(<cpu|gpu> <folder> <library> NAME <display name> DESCRIPTION <text>
#                   [MATCH <match name>] [OPTIONS "<b4> <b5>"])
# Makes one plug-in library from the transition's folder and its generation's framework,
# with its property list and manifest resources and `xEffect` as its only export.
set(OMBRIX_PLUGINS "" CACHE INTERNAL "")
function(ombrix_transition generation folder library)
  cmake_parse_arguments(T "" "NAME;MATCH;DESCRIPTION;OPTIONS" "" ${ARGN})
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
  if(generation STREQUAL "gpu")
    # A GPU transition's sources are compiled once, into two object libraries that the
    # plug-in and the tests link: <folder>_kernels (tables of values, uniform formulas, pass
    # objects, shaders) and <folder>_module (the globals the library defines: its record
    # description, render description and dialog, in *_tables.cpp, *_render.cpp and
    # *_dialog.cpp). The kernels of several transitions link into one test program.
    ombrix_gpu_objects(${folder} ${dir} "${sources}")
    add_library(${library} SHARED ${gen}/plugin.rc ${CMAKE_SOURCE_DIR}/cmake/plugin.def)
    target_link_libraries(${library} PRIVATE ${folder}_kernels ${folder}_module)
    set_property(GLOBAL APPEND PROPERTY OMBRIX_GPU_TRANSITIONS
                 "${folder}|${library}${suffix}|${T_NAME}|${T_MATCH}|${T_DESCRIPTION}")
  else()
    add_library(${library} SHARED ${sources} ${gen}/plugin.rc ${CMAKE_SOURCE_DIR}/cmake/plugin.def)
    target_include_directories(${library} PRIVATE ${dir})
    target_link_libraries(${library} PRIVATE ${generation}_framework)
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
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/gpu_transitions.cmake)
