# Build pieces of the GPU transitions: their shaders.

# ombrix_gpu_shaders(<folder> SAMPLES <n> PROGRAMS <name>=<file.glsl>:<buffer bytes> ...)
# Embeds a transition's shader sources in its kernels as the stored form its pass methods
# decode (tools/embed_glsl.py): one StoredShader <name> each, declared in
# <folder>_shaders.h. A file is looked up in the transition's folder, then in the
# framework's shared folder gpu/framework/glsl (fullscreen_vertex.glsl, the helpers that
# `#include "..."` brings in). The build fails when a text with its terminator does not fit
# its buffer. SAMPLES: texture samples per output pixel, summed over the passes of one frame
# at the default settings (gpubench prints it; at most 64).
function(ombrix_gpu_shaders folder)
  cmake_parse_arguments(S "" "SAMPLES" "PROGRAMS" ${ARGN})
  if(NOT DEFINED S_SAMPLES)
    message(FATAL_ERROR "ombrix_gpu_shaders(${folder}): SAMPLES is missing")
  endif()
  set(dir ${CMAKE_SOURCE_DIR}/gpu/${folder})
  set(shared ${CMAKE_SOURCE_DIR}/gpu/framework/glsl)
  set(entries "")
  foreach(program ${S_PROGRAMS})
    string(REGEX MATCH "^([A-Za-z0-9_]+)=([^:]+):([0-9]+)$" ok "${program}")
    if(NOT ok)
      message(FATAL_ERROR "ombrix_gpu_shaders(${folder}): '${program}' is not name=file.glsl:bytes")
    endif()
    set(file ${CMAKE_MATCH_2})
    if(EXISTS ${dir}/${file})
      set(file ${dir}/${file})
    elseif(EXISTS ${shared}/${file})
      set(file ${shared}/${file})
    else()
      message(FATAL_ERROR "ombrix_gpu_shaders(${folder}): ${file} not found")
    endif()
    list(APPEND entries "${CMAKE_MATCH_1}=${file}:${CMAKE_MATCH_3}")
  endforeach()
  set(out ${CMAKE_BINARY_DIR}/generated/${folder})
  file(MAKE_DIRECTORY ${out})
  file(GLOB glsl_files CONFIGURE_DEPENDS ${dir}/*.glsl ${shared}/*.glsl)
  add_custom_command(OUTPUT ${out}/${folder}_shaders.h ${out}/${folder}_shaders.cpp
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/embed_glsl.py
            --header ${out}/${folder}_shaders.h --source ${out}/${folder}_shaders.cpp
            --include ${shared} ${entries}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/embed_glsl.py ${glsl_files}
    VERBATIM)
  target_sources(${folder}_kernels PRIVATE ${out}/${folder}_shaders.cpp)
  target_include_directories(${folder}_kernels PUBLIC ${out})
  set_property(GLOBAL PROPERTY OMBRIX_GPU_SAMPLES_${folder} ${S_SAMPLES})
endfunction()
