# Read by ctest as it starts: one test for each suite of the test program, which
# runs that suite's tests in one process. A process of the sanitizer build takes
# a tenth of a second to start and end, longer than most tests: one a suite, the
# whole run takes about half the processor time of one a test. The suites share
# nothing: each runs in a process of its own.
execute_process(COMMAND "${NV_TESTS}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  # Shows up as a failing test rather than as no tests at all.
  add_test(nv_tests.list "${NV_TESTS}" --gtest_list_tests)
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suite lines end in a dot ("Rect." or "Table/Eases."), a typed suite's with a comment.
  if(line MATCHES "^([^ ]+)\\.(  #.*)?$")
    add_test("${CMAKE_MATCH_1}" "${NV_TESTS}" "--gtest_filter=${CMAKE_MATCH_1}.*")
  endif()
endforeach()
