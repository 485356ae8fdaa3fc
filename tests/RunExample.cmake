# Plays one example script with `quellmere run` in a fresh data folder and compares what it
# prints with the expected output kept beside the script (FILE.out). A folder FILE.data beside
# the script, when there is one, is the data folder the run starts from. With a FILE.levels
# beside it the run plays against the level server on loopback (LEVEL_SERVER), which points
# the data folder's settings at itself; the file's line holds further options of the run.
#   cmake -DQUELLMERE=... -DSCRIPT=examples/x.qms -DWORK=dir [-DLEVEL_SERVER=...] -P RunExample.cmake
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

set(launcher)
set(options)
if(EXISTS ${dir}/${stem}.levels)
  set(launcher ${LEVEL_SERVER} ${WORK} --)
  file(STRINGS ${dir}/${stem}.levels line LIMIT_COUNT 1)
  separate_arguments(options UNIX_COMMAND "${line}")
endif()

execute_process(COMMAND ${launcher} ${QUELLMERE} run ${SCRIPT} --data ${WORK} --trace-labels ${options}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quellmere run ${SCRIPT} failed (${rc}):\n${err}\n${out}")
endif()
file(READ ${expected} want)
if(NOT out STREQUAL want)
  file(WRITE ${WORK}/actual.out "${out}")
  message(FATAL_ERROR "output of ${SCRIPT} differs from ${expected}; it is in ${WORK}/actual.out")
endif()
