# Runs the game three times on one data folder: the reminder "after_game_time" that the first
# run schedules is kept in LocalNotifications.json, found again by the second run (which
# replaces it with one due a day after its own start), and, once its time has passed (the test
# moves it into the past), reported as delivered by the third run.
set(_dir "${WORK}/notifications")
file(REMOVE_RECURSE "${_dir}")
file(MAKE_DIRECTORY "${_dir}")
set(_file "${_dir}/LocalNotifications.json")

function(run_game)
  execute_process(
    COMMAND "${SEWING}" --headless --frames 5 --fixed-dt 0.02 --seed 1 --data-dir "${_dir}" --build-mode Test --verbose
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  set(_log "${_out}${_err}")
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "sewing exited with ${_rc}\n${_log}")
  endif()
  foreach(_expect IN LISTS ARGN)
    string(FIND "${_log}" "${_expect}" _at)
    if(_at EQUAL -1)
      message(FATAL_ERROR "expected \"${_expect}\"\n${_log}")
    endif()
  endforeach()
endfunction()

function(expect_file)
  if(NOT EXISTS "${_file}")
    message(FATAL_ERROR "no ${_file}")
  endif()
  file(READ "${_file}" _text)
  foreach(_expect IN LISTS ARGN)
    string(FIND "${_text}" "${_expect}" _at)
    if(_at EQUAL -1)
      message(FATAL_ERROR "${_file} lacks \"${_expect}\":\n${_text}")
    endif()
  endforeach()
endfunction()

run_game("local notification scheduled #1 at " "\"\" / \"We miss you! :(\"")
expect_file("\"id\": 1" "\"body\": \"We miss you! :(\"")

run_game("local notifications: 1 kept from the last run, 0 due, 1 still waiting"
         "local notification cancelled #1 at " "local notification scheduled #2 at ")
expect_file("\"id\": 2" "\"nextId\": 3")

# 2000-01-01T00:00:00: long past.
file(READ "${_file}" _text)
string(REGEX REPLACE "\"ticks\": [0-9]+" "\"ticks\": 630822816000000000" _text "${_text}")
file(WRITE "${_file}" "${_text}")
run_game("local notification delivered #2 at 2000-01-01T00:00:00: \"\" / \"We miss you! :(\""
         "local notifications: 1 kept from the last run, 1 due, 0 still waiting"
         "local notification scheduled #3 at ")
expect_file("\"id\": 3")
