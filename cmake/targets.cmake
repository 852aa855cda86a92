# A floor of the house: every source under the current folder, as the library vantrel::<name>.
# PUBLIC names the floors that it stands on, PRIVATE the outside libraries that it hides.
function(vantrel_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(vantrel_${name} STATIC ${sources})
  add_library(vantrel::${name} ALIAS vantrel_${name})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH root)
  target_include_directories(vantrel_${name} PUBLIC ${root})
  target_link_libraries(vantrel_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  set_property(GLOBAL APPEND PROPERTY VANTREL_LIBRARIES vantrel::${name})
  if(VANTREL_FUZZERS AND name MATCHES "^(base|relay|net|services|profile|wallet)$")
    target_compile_options(vantrel_${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# A program: the current folder's main.cpp over the given libraries.
function(vantrel_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VANTREL_PROGRAMS ${name})
endfunction()
