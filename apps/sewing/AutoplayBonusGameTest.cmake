# The scripted game player in the cohort whose bonus sequence holds every bonus kind the game
# ships (AllBonusLevels: a bonus offer after every fourth level, in the order harder layouts,
# dot-to-dot, fake holes, ordered holes): it accepts each offer on the special-level window and
# must win at least one bonus level of each kind, every level of the run a win. A dot-to-dot
# picture has no star rating, so its win may report 0 stars.
set(_dir "${WORK}/autoplaygame_bonus")
file(REMOVE_RECURSE "${_dir}")
file(MAKE_DIRECTORY "${_dir}")
execute_process(
  COMMAND "${SEWING}" --headless --autoplay-game 17 --sdk-cohort AllBonusLevels --fixed-dt 0.0166667 --seed 1
          --data-dir "${_dir}"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "sewing --autoplay-game 17 --sdk-cohort AllBonusLevels exited with ${_rc}\n${_out}${_err}")
endif()
string(REGEX MATCHALL "(bonus )?level [0-9]+: [a-z]+, [0-9]+ stars, \\+[0-9]+ coins[^\n]*" _lines "${_out}")
foreach(_line IN LISTS _lines)
  if(NOT _line MATCHES "^(bonus level [0-9]+: win, [0-3]|level [0-9]+: win, [1-3]) stars, \\+[0-9]+ coins")
    message(FATAL_ERROR "not a win: ${_line}\n${_out}")
  endif()
endforeach()
foreach(_kind Bonus_Harder Bonus_StarChain Bonus_FakeHoles Bonus_SewChain)
  if(NOT _out MATCHES "\nbonus level [0-9]+: win, [0-3] stars, \\+[0-9]+ coins \\(${_kind}\\)\n")
    message(FATAL_ERROR "no ${_kind} bonus level was won\n${_out}")
  endif()
endforeach()
