# Runs the game twice on one data folder in the Test build mode: the first run builds the
# world from defaults and saves it (a file starting with the version 13 header), the second
# loads that save and keeps it.
set(_dir "${WORK}/savekept")
file(REMOVE_RECURSE "${_dir}")
file(MAKE_DIRECTORY "${_dir}")
set(_save "${_dir}/SaveWorld.dat")

function(run_game expect)
  execute_process(
    COMMAND "${SEWING}" --headless --frames 5 --fixed-dt 0.02 --seed 1 --data-dir "${_dir}" --build-mode Test --verbose
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  set(_log "${_out}${_err}")
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "sewing exited with ${_rc}\n${_log}")
  endif()
  if(NOT _log MATCHES "${expect}")
    message(FATAL_ERROR "expected \"${expect}\"\n${_log}")
  endif()
  if(_log MATCHES "failed to load|not saved|cannot save")
    message(FATAL_ERROR "the save did not load or write cleanly\n${_log}")
  endif()
endfunction()

run_game("world built from defaults")
if(NOT EXISTS "${_save}")
  message(FATAL_ERROR "the first run wrote no ${_save}")
endif()
file(READ "${_save}" _first HEX)
string(SUBSTRING "${_first}" 0 16 _header)
if(NOT _header STREQUAL "0d0000000d000000")
  message(FATAL_ERROR "SaveWorld.dat starts with ${_header}, not the version 13 header")
endif()

run_game("world loaded from the save")
file(GLOB _aside "${_dir}/SaveWorld.failed-*")
if(_aside)
  message(FATAL_ERROR "the second run set the save aside: ${_aside}")
endif()
file(READ "${_save}" _second HEX)
string(SUBSTRING "${_second}" 0 16 _header)
if(NOT _header STREQUAL "0d0000000d000000")
  message(FATAL_ERROR "the second run's save starts with ${_header}")
endif()
