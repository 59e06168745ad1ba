# Runs EXE --replay SCRIPT and compares its standard output with EXPECTED.
execute_process(COMMAND ${EXE} --replay ${SCRIPT} OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "transcript differs from ${EXPECTED}:\n${out}")
endif()
