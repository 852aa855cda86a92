if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "Vantrel needs clang 16 or newer (g++ 12 miscompiles its coroutines); found "
                      "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}. Run ./check to install it.")
endif()

set(VANTREL_SANITIZERS "" CACHE STRING "Sanitizers to build with, separated by commas")
option(VANTREL_FUZZERS "Build the libFuzzer targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -fdebug-compilation-dir=.)
add_link_options(LINKER:--as-needed)

if(VANTREL_SANITIZERS)
  add_compile_options(-fsanitize=${VANTREL_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${VANTREL_SANITIZERS})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the clone, so that all clones on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()
