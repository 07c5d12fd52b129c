# Plays levels 1 to 3 in a row headless with the scripted player on one data folder, then starts
# the game again on that folder and checks what the save holds: the level index past the third
# level and the coins of the three wins (base by stars plus the level's hash bonus).
set(_dir "${WORK}/levelsinarow")
file(REMOVE_RECURSE "${_dir}")
file(MAKE_DIRECTORY "${_dir}")

execute_process(
  COMMAND "${SEWING}" --headless --autoplay --levels 3 --fixed-dt 0.0166667 --seed 1 --data-dir "${_dir}"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "sewing exited with ${_rc}\n${_out}${_err}")
endif()
if(NOT _out MATCHES "^level 1: win, ([1-3]) stars, [0-9.]+ s\nlevel 2: win, ([1-3]) stars, [0-9.]+ s\nlevel 3: win, ([1-3]) stars, [0-9.]+ s\n$")
  message(FATAL_ERROR "expected one win line for each of levels 1 to 3\n${_out}${_err}")
endif()
# Coins per win: 15, 30 or 50 for 1, 2 or 3 stars, plus 4, 4 and 3 for level indices 0, 1, 2.
set(_coins 0)
set(_bonus 4 4 3)
foreach(_i 1 2 3)
  set(_stars "${CMAKE_MATCH_${_i}}")
  if(_stars EQUAL 1)
    set(_base 15)
  elseif(_stars EQUAL 2)
    set(_base 30)
  else()
    set(_base 50)
  endif()
  math(EXPR _k "${_i} - 1")
  list(GET _bonus ${_k} _b)
  math(EXPR _coins "${_coins} + ${_base} + ${_b}")
endforeach()

execute_process(
  COMMAND "${SEWING}" --headless --frames 2 --fixed-dt 0.02 --data-dir "${_dir}" --verbose
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the second run exited with ${_rc}\n${_out}${_err}")
endif()
if(NOT "${_out}${_err}" MATCHES "world loaded from the save: level index 3, ${_coins} coins")
  message(FATAL_ERROR "the save should hold level index 3 and ${_coins} coins\n${_out}${_err}")
endif()
