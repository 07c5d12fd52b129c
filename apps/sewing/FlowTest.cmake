# Runs one flow script headless in a fresh data folder and checks the exit code and the output.
#   -DSEWING=exe -DSCRIPT=file -DWORK=folder -DMODE=immediate|deferred
#   [-DEXPECT_RC=0] [-DEXPECT_OUT=regex] (default: "flow: [0-9]+ steps passed")
if(NOT DEFINED EXPECT_RC)
  set(EXPECT_RC 0)
endif()
if(NOT DEFINED EXPECT_OUT)
  set(EXPECT_OUT "flow: [0-9]+ steps passed")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${SEWING}" --headless --fixed-dt 0.0166667 --seed 1 --sdk-completion ${MODE} --sdk-log
          --data-dir "${WORK}/data" --flow "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
message("${out}${err}")
if(NOT rc STREQUAL "${EXPECT_RC}")
  message(FATAL_ERROR "sewing --flow ${SCRIPT} (${MODE}) exited ${rc}, expected ${EXPECT_RC}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT_OUT}")
  message(FATAL_ERROR "sewing --flow ${SCRIPT} (${MODE}) did not print \"${EXPECT_OUT}\"")
endif()
