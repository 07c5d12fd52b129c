# Fuzz targets. Each tools/fuzz_NAME folder holds one source that defines the libFuzzer input
# function (LLVMFuzzerTestOneInput) and a seed corpus in corpus/ (representative inputs and every
# finding once fixed):
#   kt_fuzz_target(fuzz_balance SOURCES FuzzBalance.cpp LIBS kt_core)
# In a fuzz build (KT_FUZZ, the `fuzz` preset) <name> is a libFuzzer binary and <name>_replay
# the file driver; elsewhere <name> is the file driver (tools/fuzz_driver), which runs the input
# function over files and folders given on its command line. Either way the ctest
# <name>_corpus replays corpus/ through the file driver, so a finding once fixed stays fixed.
set(KT_FUZZ_DRIVER "${PROJECT_SOURCE_DIR}/tools/fuzz_driver/FileDriver.cpp")

function(kt_fuzz_target name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  foreach(lib IN LISTS F_LIBS)
    if(NOT TARGET ${lib})
      return()  # a module it needs is not built yet
    endif()
  endforeach()
  set(_driver ${name})
  if(KT_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    set(_driver ${name}_replay)
  endif()
  add_executable(${_driver} ${F_SOURCES} "${KT_FUZZ_DRIVER}")
  target_link_libraries(${_driver} PRIVATE ${F_LIBS})
  add_test(NAME ${name}_corpus
           COMMAND ${_driver} "${CMAKE_CURRENT_SOURCE_DIR}/corpus"
           WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
  set_tests_properties(${name}_corpus PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
