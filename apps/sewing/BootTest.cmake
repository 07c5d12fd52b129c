# Boots the game headless with a stored frame-rate preference of 30 and checks the log: exactly
# one bare toolkit root, at the preferred frame rate; and the build mode the content ships with
# (Release) unless --build-mode says otherwise.
set(_dir "${WORK}/boot")
file(REMOVE_RECURSE "${_dir}")
file(MAKE_DIRECTORY "${_dir}")
file(WRITE "${_dir}/PlayerPrefs.json" "{\"defaultFPSSet\": {\"int\": 30}}\n")

execute_process(
  COMMAND "${SEWING}" --headless --frames 10 --fixed-dt 0.02 --seed 1 --data-dir "${_dir}" --verbose
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "sewing exited with ${_rc}\n${_out}\n${_err}")
endif()
set(_log "${_out}${_err}")
string(REGEX MATCHALL "toolkit root on \"KRTGameRoot\"[^\n]*" _roots "${_log}")
list(LENGTH _roots _count)
if(NOT _count EQUAL 1)
  message(FATAL_ERROR "expected one toolkit root \"KRTGameRoot\", found ${_count}\n${_log}")
endif()
if(NOT _roots MATCHES "target frame rate 30$")
  message(FATAL_ERROR "the toolkit root did not take the stored frame rate: ${_roots}")
endif()
if(NOT _log MATCHES "build mode Release")
  message(FATAL_ERROR "the shipped build mode is not Release\n${_log}")
endif()

execute_process(
  COMMAND "${SEWING}" --headless --frames 2 --fixed-dt 0.02 --data-dir "${_dir}" --build-mode Develop --verbose
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0 OR NOT "${_out}${_err}" MATCHES "build mode Develop")
  message(FATAL_ERROR "--build-mode Develop was not applied (${_rc})\n${_out}${_err}")
endif()
