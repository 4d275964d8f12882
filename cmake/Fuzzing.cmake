# libFuzzer is there with clang and its runtime (Debian: clang,
# libclang-rt-14-dev). Then everything built in this tree is instrumented for
# coverage and checked by AddressSanitizer and UndefinedBehaviorSanitizer, and
# the fuzz targets link the fuzzer; otherwise fuzz/ builds plain programs that
# replay saved inputs.
set(SORBALEM_HAVE_LIBFUZZER OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  check_cxx_source_compiles([[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
  ]] SORBALEM_LIBFUZZER_LINKS)
  unset(CMAKE_REQUIRED_FLAGS)
  if(SORBALEM_LIBFUZZER_LINKS)
    set(SORBALEM_HAVE_LIBFUZZER ON)
  endif()
endif()

set(SORBALEM_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(SORBALEM_HAVE_LIBFUZZER)
  add_compile_options(-fsanitize=fuzzer-no-link ${SORBALEM_FUZZ_SANITIZERS})
  add_link_options(${SORBALEM_FUZZ_SANITIZERS})
else()
  message(STATUS "libFuzzer not available: fuzz targets only replay saved inputs")
endif()
