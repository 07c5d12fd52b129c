# Runs the game headless for 120 fixed frames, checks the exit code, the screenshot and the
# colour of the first level's toy (the fish's body) at the centre of the picture and of the
# level's background in a corner; then checks that a bad flag is refused.
get_filename_component(_dir "${SHOT}" DIRECTORY)
file(REMOVE "${SHOT}")
file(MAKE_DIRECTORY "${_dir}")

execute_process(
  COMMAND "${SEWING}" --headless --frames 120 --fixed-dt 0.0166667 --seed 1 --data-dir "${_dir}"
          --screenshot "${SHOT}"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "sewing exited with ${_rc}\n${_out}\n${_err}")
endif()
if(NOT EXISTS "${SHOT}")
  message(FATAL_ERROR "no screenshot written\n${_out}\n${_err}")
endif()
file(SIZE "${SHOT}" _size)
if(_size LESS 100)
  message(FATAL_ERROR "screenshot is only ${_size} bytes")
endif()

# The toy's body colour at the centre, the background in a corner.
execute_process(COMMAND "${PROBE}" "${SHOT}" 270 480 255 140 38 16 RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "toy colour not found at the centre: ${_out}${_err}")
endif()
execute_process(COMMAND "${PROBE}" "${SHOT}" 10 10 48 77 120 4 RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "background colour not found in the corner: ${_out}${_err}")
endif()

foreach(_bad "--no-such-flag" "--frames;zero" "--build-mode;Debug")
  execute_process(COMMAND "${SEWING}" ${_bad} RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT _rc EQUAL 2)
    message(FATAL_ERROR "sewing ${_bad} exited with ${_rc}, expected 2")
  endif()
endforeach()
