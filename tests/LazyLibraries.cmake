# The executable starts without the window's libraries and the network's: neither SDL nor
# curl is among the libraries it needs, and the window front end, a library of its own, still
# opens for `play --prefer-window` (here it finds no video driver, so the game says why and
# plays in the terminal, which ends with its input).
#   cmake -DREADELF=readelf -DQUELLMERE=... -DWORK=DIR -P LazyLibraries.cmake
execute_process(COMMAND ${READELF} -d ${QUELLMERE} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${READELF} -d ${QUELLMERE} failed (${rc})")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
foreach(line ${needed})
  if(line MATCHES "SDL|curl|ssl|crypto")
    message(FATAL_ERROR "the executable needs a library only a window or a request uses: ${line}")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=no-such-driver
                        ${QUELLMERE} --data ${WORK} play --prefer-window
                INPUT_FILE /dev/null OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
if(NOT out MATCHES "No window: ")
  message(FATAL_ERROR "play --prefer-window did not fall back to the terminal (${rc}):\n${out}\n${err}")
endif()
if(out MATCHES "window library")
  message(FATAL_ERROR "the window library did not open:\n${out}")
endif()
message(STATUS "no window library needed at start; the window library opens when asked for")
