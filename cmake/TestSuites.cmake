# Run by ctest (through a test program's include file, see medicare_test in tests/CMakeLists.txt): lists the
# program's GoogleTest suites and writes one ctest test per suite, its cases run in one process of the program.
# A process per case spent most of the suite's time starting programs and opening the demo again and again.
#
# In: EXE (the program), PROGRAM (its name), WORKING_DIRECTORY, OUT (the list written), PROPERTIES (a list of
# ctest test properties, name then value, given every suite).
execute_process(COMMAND "${EXE}" --gtest_list_tests --gtest_also_run_disabled_tests
                WORKING_DIRECTORY "${WORKING_DIRECTORY}"
                OUTPUT_VARIABLE listed
                ERROR_VARIABLE said
                RESULT_VARIABLE rc
                TIMEOUT 60)
if(NOT rc EQUAL 0)
    # A program that cannot list its cases is a failed test, not a run with fewer tests.
    file(WRITE "${OUT}" "add_test([=[${PROGRAM}:NOT_LISTED]=] [=[${EXE}]=] --gtest_list_tests)\n")
    message(WARNING "${PROGRAM} could not list its tests (${rc}): ${said}")
    return()
endif()

string(REPLACE ";" "\\;" listed "${listed}")
string(REPLACE "\n" ";" lines "${listed}")
set(script "")
foreach(line IN LISTS lines)
    # A suite's line: its name and a dot at the start, perhaps a comment after (a typed suite's parameter);
    # its cases' lines are indented.
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        set(suite "${CMAKE_MATCH_1}")
        set(name "${PROGRAM}:${suite}")
        string(APPEND script
               "add_test([=[${name}]=] [=[${EXE}]=] [=[--gtest_filter=${suite}.*]=] --gtest_also_run_disabled_tests)\n"
               "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIRECTORY}]=]"
               " SKIP_REGULAR_EXPRESSION [=[\\[ NOT RUN  \\] Every case of this run was skipped]=]")
        set(value FALSE)
        foreach(p IN LISTS PROPERTIES)
            if(value)
                string(APPEND script " [=[${p}]=]")
                set(value FALSE)
            else()
                string(APPEND script " ${p}")
                set(value TRUE)
            endif()
        endforeach()
        string(APPEND script ")\n")
    endif()
endforeach()
file(WRITE "${OUT}" "${script}")
