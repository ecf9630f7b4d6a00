# Makes the library `name` out of the animator controllers under `folder`: generated/animbind/<file>.h and .cpp for
# each. The generator leaves an unchanged output alone, so a new timing recompiles the graph's source and nothing else.
function(zedivi_animators name folder)
  set(generator ${CMAKE_SOURCE_DIR}/tools/generate)
  set(out ${CMAKE_BINARY_DIR}/generated/animbind)
  file(GLOB_RECURSE controllers CONFIGURE_DEPENDS ${folder}/*.toml)
  foreach(controller ${controllers})
    cmake_path(GET controller STEM stem)
    add_custom_command(
      OUTPUT ${out}/${stem}.h ${out}/${stem}.cpp
      COMMAND ${PYTHON} ${generator}/animator.py ${controller} --out ${out}
      DEPENDS ${controller} ${generator}/animator.py ${generator}/animator_graph.py
      COMMENT "Binding ${stem}")
    list(APPEND outputs ${out}/${stem}.h ${out}/${stem}.cpp)
  endforeach()
  # Because the library has generated sources, whatever links it waits for the headers.
  add_library(${name} STATIC ${outputs})
endfunction()
