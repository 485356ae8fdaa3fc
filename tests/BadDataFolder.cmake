# A data folder the game can't keep its saves in stops it before it starts: exit code 2 and a
# line naming the folder and why, for each kind of unusable folder.
#   cmake -DQUELLMERE=... -DWORK=dir -P BadDataFolder.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/a-file "not a folder")
file(MAKE_DIRECTORY ${WORK}/read-only)
file(CHMOD ${WORK}/read-only PERMISSIONS OWNER_READ OWNER_EXECUTE)

# folder | what the message says
set(cases
  "${WORK}/a-file|it is not a folder"
  "${WORK}/a-file/below|it can't be made: Not a directory")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  # The superuser writes through any permission; the kernel's own folder refuses even it.
  list(APPEND cases "/sys/quellmere|it can't be made: Operation not permitted" "/sys|it can't be written to")
else()
  list(APPEND cases "${WORK}/read-only/saves|it can't be made: Permission denied"
                    "${WORK}/read-only|it can't be written to")
endif()
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 folder)
  list(GET parts 1 why)
  execute_process(COMMAND ${QUELLMERE} --data ${folder} run ${CMAKE_CURRENT_LIST_DIR}/../examples/title.qms
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "--data ${folder}: exit code ${rc}, not 2\n${err}")
  endif()
  set(want "quellmere: the data folder \"${folder}\" can't be used: ${why}\n")
  if(NOT err STREQUAL want)
    message(FATAL_ERROR "--data ${folder}: said\n${err}instead of\n${want}")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "--data ${folder}: the game started:\n${out}")
  endif()
endforeach()
file(CHMOD ${WORK}/read-only PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
