# Runs a benchmark program on the smallest data set and checks that it ran to its end: it exits cleanly,
# no benchmark reports an error and the summary is printed. Timings are not looked at.
#   cmake -DBENCH=<program> -DARGS=<;-list> -DDATA=<folder> -P RunSmoke.cmake
file(MAKE_DIRECTORY "${DATA}")
set(ENV{MEDICARE_BENCH_DIR} "${DATA}")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{MEDICARE_BENCH_SIZES} 1000)
execute_process(COMMAND "${BENCH}" ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
# A benchmark on both backends whose server cannot start on this machine says so and is skipped, not passed;
# under CI (CI=true) it fails: a run that never reached the server is no pass.
if("${out}${err}" MATCHES "the benchmarks' database server could not start[^\n]*")
    string(TOLOWER "$ENV{CI}" ci)
    if(ci STREQUAL "true" OR ci STREQUAL "1" OR ci STREQUAL "yes")
        message(FATAL_ERROR "${CMAKE_MATCH_0} (CI is set: the server cases must run)")
    endif()
    message("SKIPPED: ${CMAKE_MATCH_0}")
    return()
endif()
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${BENCH} ended with ${rc}:\n${err}")
endif()
if(out MATCHES "ERROR OCCURRED")
    message(FATAL_ERROR "a benchmark of ${BENCH} failed (see above)\n${err}")
endif()
if(NOT out MATCHES "\nSummary")
    message(FATAL_ERROR "${BENCH} printed no summary\n${err}")
endif()
