# Module helpers: each module is a static library built from the *.cpp files of one
# folder (not recursive). Dependencies are resolved once every module is declared.
set(KT_MODULES "" CACHE INTERNAL "")

function(kt_module name dir)
  file(GLOB _src CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
  set_property(GLOBAL PROPERTY KT_DEPS_${name} "${ARGN}")
  if(_src)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_compile_definitions(${name} PUBLIC KT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    set_property(GLOBAL APPEND PROPERTY KT_BUILT_MODULES ${name})
  endif()
endfunction()

function(kt_finish_modules)
  get_property(_mods GLOBAL PROPERTY KT_BUILT_MODULES)
  foreach(m IN LISTS _mods)
    get_property(_deps GLOBAL PROPERTY KT_DEPS_${m})
    foreach(d IN LISTS _deps)
      if(DEFINED KT_EXT_${d})
        target_link_libraries(${m} PUBLIC ${KT_EXT_${d}})
      elseif(TARGET ${d})
        target_link_libraries(${m} PUBLIC ${d})
      endif()
    endforeach()
  endforeach()
  # Test executables, one per module folder under tests/.
  foreach(m IN LISTS _mods)
    file(GLOB _tsrc CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${m}/*.cpp")
    if(_tsrc)
      add_executable(test_${m} ${_tsrc})
      target_link_libraries(test_${m} PRIVATE ${m} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
      target_include_directories(test_${m} PRIVATE "${PROJECT_SOURCE_DIR}")
      target_compile_definitions(test_${m} PRIVATE KT_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
      gtest_discover_tests(test_${m}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
        DISCOVERY_TIMEOUT 60)
    endif()
  endforeach()
endfunction()

# Benchmarks: bench/NAME/*.cpp builds bench_NAME against module NAME.
function(kt_benchmarks)
  get_property(_mods GLOBAL PROPERTY KT_BUILT_MODULES)
  foreach(m IN LISTS _mods)
    file(GLOB _bsrc CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/bench/${m}/*.cpp")
    if(_bsrc)
      add_executable(bench_${m} ${_bsrc})
      target_link_libraries(bench_${m} PRIVATE ${m} benchmark::benchmark benchmark::benchmark_main)
    endif()
  endforeach()
endfunction()

# Folders that carry their own CMakeLists.txt (tools/X, apps/X).
function(kt_subdirs parent)
  file(GLOB _subs LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/${parent}/*")
  foreach(s IN LISTS _subs)
    if(IS_DIRECTORY "${s}" AND EXISTS "${s}/CMakeLists.txt")
      add_subdirectory("${s}")
    endif()
  endforeach()
endfunction()
