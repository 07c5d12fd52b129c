# The scripted game player plays levels 1 to 10 headless through the game's screens on one data
# folder: one win line per level in order (bonus levels the flow brings in between), the coins
# of every line adding up to the coins the save holds, the level index past the tenth level,
# and exactly one level start and one game-finished event in the SDK's call log per level
# played. A second run on that folder continues at level 11.
# With -DCOMPLETION=frame the SDK answers in the next frame instead (its ads, videos and the
# start-game gate), and five levels are played.
set(_sdk)
set(_name autoplaygame)
if(COMPLETION)
  set(_sdk --sdk-completion ${COMPLETION})
  set(_name autoplaygame_${COMPLETION})
endif()
set(_dir "${WORK}/${_name}")
file(REMOVE_RECURSE "${_dir}")
file(MAKE_DIRECTORY "${_dir}")

# Runs the player for `count` levels; fills _out and the parsed results.
function(play count)
  execute_process(
    COMMAND "${SEWING}" --headless --autoplay-game ${count} --fixed-dt 0.0166667 --seed 1 --sdk-log ${_sdk} --data-dir "${_dir}"
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "sewing --autoplay-game ${count} exited with ${_rc}\n${_out}${_err}")
  endif()
  set(_out "${_out}" PARENT_SCOPE)
  set(_err "${_err}" PARENT_SCOPE)
endfunction()

# Checks the run's lines: the regular levels first..last in order, every line a win, the sum of
# their coins, the save's line, and the SDK's starts and finishes per level line.
function(check first last coinsBefore)
  string(REGEX MATCHALL "(bonus )?level [0-9]+: [a-z]+, [0-9]+ stars, \\+[0-9]+ coins" _lines "${_out}")
  set(_expected ${first})
  set(_coins ${coinsBefore})
  set(_played 0)
  foreach(_line IN LISTS _lines)
    if(NOT _line MATCHES "^(bonus )?level ([0-9]+): win, ([1-3]) stars, \\+([0-9]+) coins$")
      message(FATAL_ERROR "not a win: ${_line}\n${_out}${_err}")
    endif()
    if(NOT CMAKE_MATCH_1)
      if(NOT CMAKE_MATCH_2 EQUAL _expected)
        message(FATAL_ERROR "level ${CMAKE_MATCH_2} where level ${_expected} was due\n${_out}${_err}")
      endif()
      math(EXPR _expected "${_expected} + 1")
    endif()
    if(CMAKE_MATCH_4 LESS_EQUAL 0)
      message(FATAL_ERROR "a win without coins: ${_line}\n${_out}")
    endif()
    math(EXPR _coins "${_coins} + ${CMAKE_MATCH_4}")
    math(EXPR _played "${_played} + 1")
  endforeach()
  math(EXPR _next "${last} + 1")
  if(NOT _expected EQUAL _next)
    message(FATAL_ERROR "expected win lines for levels ${first} to ${last}\n${_out}${_err}")
  endif()
  if(NOT _out MATCHES "\nsaved: level index ${last}, ${_coins} coins, [0-9]+ hints\n")
    message(FATAL_ERROR "the save should hold level index ${last} and the ${_coins} coins of the lines\n${_out}${_err}")
  endif()
  string(REGEX MATCHALL "\n(frame|frames) [0-9]+[-0-9]*: GameStarted [0-9]+" _starts "${_out}")
  string(REGEX MATCHALL "\n(frame|frames) [0-9]+[-0-9]*: GameFinished [0-9]+B? complete=true" _finishes "${_out}")
  list(LENGTH _starts _s)
  list(LENGTH _finishes _f)
  if(NOT _s EQUAL _played OR NOT _f EQUAL _played)
    message(FATAL_ERROR "${_played} levels played, ${_s} started and ${_f} finished in the SDK's log\n${_out}")
  endif()
  set(_coins ${_coins} PARENT_SCOPE)
endfunction()

if(COMPLETION)
  play(5)
  check(1 5 0)
  return()
endif()
play(10)
check(1 10 0)
play(1)
check(11 11 ${_coins})
