# A monkey run on a fresh data folder: random presses and drags over every screen the game
# reaches, the SDK's completions at random moments. The run must end with its summary line,
# no error logged, and the coins and hints of the save equal to the books (the exit code says
# both). With RUNS 2 a second run on the same folder starts from the first one's save and must
# balance too.
set(_dir "${WORK}/monkey-${SEED}")
file(REMOVE_RECURSE "${_dir}")
file(MAKE_DIRECTORY "${_dir}")

if(NOT RUNS)
  set(RUNS 1)
endif()
foreach(_run RANGE 1 ${RUNS})
  execute_process(
    COMMAND "${SEWING}" --headless --monkey ${FRAMES} --seed ${SEED} --fixed-dt 0.0166667 --data-dir "${_dir}"
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _out MATCHES "monkey: ${FRAMES} frames, [0-9]+ presses, [0-9]+ SDK completions; screens: [^;]*BrodixMainMenuWindow[^;]*; coins [^;]*; hints [^;]*; 0 errors logged\n")
    message(FATAL_ERROR "run ${_run}: no clean monkey summary\n${_out}${_err}")
  endif()
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "run ${_run}: the monkey run exited with ${_rc}\n${_out}${_err}")
  endif()
  math(EXPR SEED "${SEED} + 1000")
endforeach()
