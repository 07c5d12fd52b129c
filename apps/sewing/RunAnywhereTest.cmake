# Runs the game as a player or a developer would, from a folder outside the repository with
# fresh data folders, and checks what they see: an old save found and migrated, data folders
# made when missing or refused clearly, bad levels and screenshot names refused with exit 2,
# a quiet console with the whole log in the data folder, an unreachable display falling back
# to headless with a message, and headless runs that end by themselves with a result line.
set(_here "${WORK}/anywhere")
file(REMOVE_RECURSE "${_here}")
file(MAKE_DIRECTORY "${_here}")

# run(<expected exit code> <output regex> args...): runs the game in ${_here}; the output is
# left in _log.
function(run expect_rc expect)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${_here}"
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  set(_log "${_out}${_err}" PARENT_SCOPE)
  if(NOT _rc STREQUAL "${expect_rc}")
    message(FATAL_ERROR "${ARGN}\nexited with ${_rc}, expected ${expect_rc}\n${_out}${_err}")
  endif()
  if(NOT "${_out}${_err}" MATCHES "${expect}")
    message(FATAL_ERROR "${ARGN}\nexpected \"${expect}\" in\n${_out}${_err}")
  endif()
endfunction()

# An old save (data version 12) is migrated, not set aside, when the game starts elsewhere.
file(MAKE_DIRECTORY "${_here}/old")
execute_process(COMMAND "${SCHEMA_GEN}" --sample-save 12 "${_here}/old/SaveWorld.dat" RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "schema_gen could not write a version 12 save")
endif()
run(0 "^$" "${SEWING}" --headless --frames 5 --fixed-dt 0.02 --data-dir old --build-mode Test)
file(READ "${_here}/old/sewing.log" _file)
if(NOT _file MATCHES "starting migration from v12 to v13" OR NOT _file MATCHES "world loaded from the save")
  message(FATAL_ERROR "the old save was not migrated and loaded:\n${_file}")
endif()
file(GLOB _aside "${_here}/old/SaveWorld.failed-*")
if(_aside)
  message(FATAL_ERROR "the old save was set aside: ${_aside}\n${_file}")
endif()

# A data folder that does not exist yet is made, with its parents, and the save lands in it.
run(0 "^$" "${SEWING}" --headless --frames 5 --fixed-dt 0.02 --data-dir new/a/b --build-mode Test)
if(NOT EXISTS "${_here}/new/a/b/SaveWorld.dat")
  message(FATAL_ERROR "no save in the new data folder")
endif()
# One that cannot be made is said once, and the run stops.
file(WRITE "${_here}/plainfile" "")
run(2 "^sewing: cannot use \"plainfile/x\" as the data folder: [^\n]+\n$" "${SEWING}" --headless --frames 5 --data-dir plainfile/x)

# An unknown level and a picture format the name cannot hold are bad input.
run(2 "there is no level 99: the game has [0-9]+ levels" "${SEWING}" --headless --level 99 --data-dir new)
run(2 "--screenshot writes .png or .jpg files" "${SEWING}" --headless --frames 2 --screenshot out.gif --data-dir new)
# A screenshot lands where the run was started; a .jpg name gets a JPEG.
run(0 "" "${SEWING}" --headless --frames 2 --fixed-dt 0.02 --screenshot shot.jpg --data-dir new)
file(READ "${_here}/shot.jpg" _jpg LIMIT 3 HEX)
if(NOT _jpg STREQUAL "ffd8ff")
  message(FATAL_ERROR "shot.jpg is not a JPEG (starts with ${_jpg})")
endif()

# Headless with nothing to play: the scripted player plays the current level, and the run ends.
run(0 "^level 1: win, 3 stars, [0-9.]+ s\n$" "${SEWING}" --headless --fixed-dt 0.02 --seed 1 --data-dir new)
# A run cut short says so.
run(1 "level 2: unfinished" "${SEWING}" --headless --autoplay --level 2 --frames 10 --fixed-dt 0.02 --data-dir new)
# --verbose shows the developer lines the console otherwise keeps quiet.
run(0 "world loaded from the save" "${SEWING}" --headless --frames 2 --data-dir new --verbose)

# A display that cannot be reached: headless, with the same message as with none.
run(0 "no display found: running headless"
    "${CMAKE_COMMAND}" -E env --unset=SDL_VIDEODRIVER --unset=WAYLAND_DISPLAY DISPLAY=:97
    "${SEWING}" --frames 3 --fixed-dt 0.02 --data-dir new)

# --help names every flag.
run(0 "" "${SEWING}" --help)
foreach(_flag --headless --frames --fixed-dt --data-dir --screenshot --seed --build-mode --level --autoplay --ui-demo --verbose --help)
  if(NOT _log MATCHES "  ${_flag}")
    message(FATAL_ERROR "--help does not explain ${_flag}\n${_log}")
  endif()
endforeach()

# The interface demo ends by itself headless and leaves its picture.
run(0 "" "${SEWING}" --headless --ui-demo --screenshot demo.png --data-dir new)
if(NOT EXISTS "${_here}/demo.png")
  message(FATAL_ERROR "--ui-demo wrote no screenshot")
endif()
