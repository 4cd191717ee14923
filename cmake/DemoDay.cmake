# Writes today's date into OUT only when it differs from what OUT holds: the demo data is dated from the
# day it is laid down ("discharged 41 days ago"), so a build on a new day lays the demo down again.
string(TIMESTAMP today "%Y-%m-%d")
set(before "")
if(EXISTS "${OUT}")
    file(READ "${OUT}" before)
endif()
if(NOT before STREQUAL today)
    file(WRITE "${OUT}" "${today}")
endif()
