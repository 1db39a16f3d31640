# The program started where there is no display: it says so on standard error and ends
# with 1 (not with Qt's abort).
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${PROGRAM}
  RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_QUIET TIMEOUT 60)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status ${status}, not 1; said: ${said}")
endif()
if(NOT said MATCHES "^brenlatto: no display")
  message(FATAL_ERROR "said: ${said}")
endif()
