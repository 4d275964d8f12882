# GoogleTest for the machine the tests run on. A native build uses the
# packaged libraries; a cross build compiles the packaged sources, since the
# host's libraries are for the host's processor.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  return()
endif()
if(TARGET GTest::gtest_main)
  return()
endif()

set(SORBALEM_GOOGLETEST_SOURCE_DIR /usr/src/googletest
    CACHE PATH "GoogleTest sources compiled for cross builds (Debian package googletest)")
if(NOT EXISTS ${SORBALEM_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${SORBALEM_GOOGLETEST_SOURCE_DIR}: install the googletest package")
endif()

function(sorbalem_add_googletest)
  # Plain variables steer GoogleTest's options and stay in this function.
  set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  set(BUILD_SHARED_LIBS OFF)
  add_subdirectory(${SORBALEM_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/_deps/googletest
                   EXCLUDE_FROM_ALL SYSTEM)
endfunction()
sorbalem_add_googletest()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports a false -Wrestrict inside libstdc++ for GoogleTest's sources.
  target_compile_options(gtest PRIVATE -Wno-restrict)
endif()
