# nlohmann-json (headers only). A native build uses the package's CMake files;
# a cross build cannot find them under its target root, so it stages only the
# library's header folder and exposes that, leaving every other host header out.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3 REQUIRED)
  return()
endif()
if(TARGET nlohmann_json::nlohmann_json)
  return()
endif()

find_path(SORBALEM_NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp
          PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT SORBALEM_NLOHMANN_JSON_INCLUDE_DIR)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev")
endif()
file(STRINGS ${SORBALEM_NLOHMANN_JSON_INCLUDE_DIR}/nlohmann/detail/abi_macros.hpp _major
     REGEX "#define NLOHMANN_JSON_VERSION_MAJOR ")
if(NOT _major MATCHES "MAJOR 3 ")
  message(FATAL_ERROR "nlohmann-json 3 wanted, found: ${_major}")
endif()

set(_stage ${CMAKE_BINARY_DIR}/_deps/nlohmann_json/include)
file(MAKE_DIRECTORY ${_stage})
file(CREATE_LINK ${SORBALEM_NLOHMANN_JSON_INCLUDE_DIR}/nlohmann ${_stage}/nlohmann SYMBOLIC COPY_ON_ERROR)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_stage})
