# Boost.Math (headers only; the elliptic integrals need no compiled part).
# Every build, native or cross, sees Boost through a folder of its own that
# links just /usr/include/boost: a cross compiler must not find the host's
# other headers in /usr/include, and a native build gains nothing from more.
if(TARGET sorbalem_boost_math)
  return()
endif()
find_path(SORBALEM_BOOST_INCLUDE_DIR boost/math/special_functions/ellint_1.hpp
          PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT SORBALEM_BOOST_INCLUDE_DIR)
  message(FATAL_ERROR "boost/math not found: install libboost-math-dev")
endif()
set(_stage ${CMAKE_BINARY_DIR}/_deps/boost/include)
file(MAKE_DIRECTORY ${_stage})
if(NOT EXISTS ${_stage}/boost)
  file(CREATE_LINK ${SORBALEM_BOOST_INCLUDE_DIR}/boost ${_stage}/boost SYMBOLIC COPY_ON_ERROR)
endif()
add_library(sorbalem_boost_math INTERFACE)
# SYSTEM: Boost's own warnings are not ours to fix.
target_include_directories(sorbalem_boost_math SYSTEM INTERFACE ${_stage})
