# Each folder of src/ is one target, called a layer.

# kv_layer([USES layer...] [PUBLIC library...] [PRIVATE library...] [EXCLUDE subfolder...])
#
# Builds the sources below the current folder as kv_<folder>, for instance kv_engine_scene. An
# excluded subfolder holds sources that the folder builds otherwise.
# Linking it brings in every object file of the layer and of those it uses: a static library would
# drop the component types that only scene files name.
function(kv_layer)
  cmake_parse_arguments(ARG "" "" "USES;PUBLIC;PRIVATE;EXCLUDE" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name "kv_${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
  endforeach()
  list(TRANSFORM ARG_USES PREPEND kv_)

  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_sources(${name} INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
endfunction()

# kv_embed(target function folder)
#
# Compiles the files below the folder into the target, as
# `std::span<const EmbeddedFile> kv::<function>()`.
function(kv_embed target function folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  set(script ${PROJECT_SOURCE_DIR}/cmake/embed.cmake)
  # Rewritten only when the list changes, so that removing a file also embeds afresh.
  file(CONFIGURE OUTPUT ${output}.list CONTENT "${files}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DFUNCTION=${function} -DFOLDER=${folder} -DOUTPUT=${output} -P ${script}
    DEPENDS ${files} ${script} ${output}.list
    COMMENT "Embedding ${function}")
  target_sources(${target} PRIVATE ${output})
endfunction()
