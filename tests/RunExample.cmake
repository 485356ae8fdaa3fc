# Plays one example script with `quellmere run` in a fresh data folder and compares what it
# prints with the expected output kept beside the script (FILE.out). A folder FILE.data beside
# the script, when there is one, is the data folder the run starts from. FILE.args holds
# further options of the run (one line); with a FILE.time the run talks to a time server on
# loopback (TIME_SERVER) that answers the seconds that file holds; with a FILE.levels it plays
# against the level server on loopback (LEVEL_SERVER), which points the data folder's settings
# at itself; with a FILE.tracking its tracking reports go to a server on loopback
# (TRACKING_SERVER), whose list of what it received ends the output; with a FILE.promotions it
# fetches the promotion modules from a promotion server on loopback (PROMOTION_SERVER).
#   cmake -DQUELLMERE=... -DSCRIPT=examples/x.qms -DWORK=dir [-DTIME_SERVER=...] [-DLEVEL_SERVER=...]
#         [-DTRACKING_SERVER=...] [-DPROMOTION_SERVER=...] -P RunExample.cmake
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(stem ${SCRIPT} NAME_WE)
set(expected ${dir}/${stem}.out)
set(seed ${dir}/${stem}.data)

file(REMOVE_RECURSE ${WORK})
if(EXISTS ${seed})
  file(COPY ${seed}/ DESTINATION ${WORK})
else()
  file(MAKE_DIRECTORY ${WORK})
endif()

set(extra)
if(EXISTS ${dir}/${stem}.args)
  file(STRINGS ${dir}/${stem}.args line LIMIT_COUNT 1)
  separate_arguments(extra UNIX_COMMAND "${line}")
endif()
set(launcher)
if(EXISTS ${dir}/${stem}.time)
  file(STRINGS ${dir}/${stem}.time seconds LIMIT_COUNT 1)
  set(launcher ${TIME_SERVER} ${WORK} ${seconds} --)
elseif(EXISTS ${dir}/${stem}.levels)
  set(launcher ${LEVEL_SERVER} ${WORK} --)
elseif(EXISTS ${dir}/${stem}.tracking)
  set(launcher ${TRACKING_SERVER} ${WORK} --)
elseif(EXISTS ${dir}/${stem}.promotions)
  set(launcher ${PROMOTION_SERVER} ${WORK} --)
endif()

execute_process(COMMAND ${launcher} ${QUELLMERE} run ${SCRIPT} --data ${WORK} --trace-labels ${extra}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quellmere run ${SCRIPT} failed (${rc}):\n${err}\n${out}")
endif()
file(READ ${expected} want)
if(NOT out STREQUAL want)
  file(WRITE ${WORK}/actual.out "${out}")
  message(FATAL_ERROR "output of ${SCRIPT} differs from ${expected}; it is in ${WORK}/actual.out")
endif()
