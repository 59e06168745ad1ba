# Runs EXE --replay SCRIPT and compares its standard output with EXPECTED.
# With SHEET, the session's sheet is written there as well: the transcript
# must be the same, and the file a PDF.
set(args --replay ${SCRIPT})
if(DEFINED SHEET)
  file(REMOVE ${SHEET})
  list(APPEND args --sheet ${SHEET})
endif()
execute_process(COMMAND ${EXE} ${args} OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "transcript differs from ${EXPECTED}:\n${out}")
endif()
if(DEFINED SHEET)
  file(READ ${SHEET} head LIMIT 5 HEX)
  if(NOT head STREQUAL "255044462d")  # %PDF-
    message(FATAL_ERROR "no PDF written to ${SHEET}")
  endif()
endif()
