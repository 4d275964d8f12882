# Sources name their headers from the project root ("core/fpu.h"). Giving a
# target the project root as include directory would let it include any
# folder; instead each library gets a folder of its own in the build tree
# holding a link to just its source folder, and sees other folders only
# through the targets it links. So core/ cannot include ui/, and ui/ reaches
# core/ only because it links sorbalem_core.
function(sorbalem_include_root target folder)
  set(root "${CMAKE_BINARY_DIR}/include-roots/${target}")
  get_filename_component(name "${folder}" NAME)
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${name}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${name}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
