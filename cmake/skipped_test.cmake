# brn_skipped_test(NAME REASON [LABELS labels...]): a test that stands for tests this build
# leaves out and says why. ctest lists it as skipped ("Not Run"), with the reason in its
# output, instead of leaving no trace of the tests that did not run.
function(brn_skipped_test name reason)
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  add_test(NAME ${name} COMMAND sh -c "echo \"$0\"; exit 77" "skipped: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
