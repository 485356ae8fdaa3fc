# The executable starts without the window's libraries and the network's: neither SDL nor
# curl is among the libraries it needs, and the window front end, a library of its own, still
# opens for `play --prefer-window` (here it finds no video driver, so the game says why and
# plays in the terminal, which ends with its input).
# With OWN_RUNTIME on (every build but the sanitizer's and the fuzzer's) pugixml and libsodium
# are in it, and it is loaded at its fixed address, with no relocations of its own; the C++
# runtime is the shared one the level and window libraries use too.
#   cmake -DREADELF=readelf -DQUELLMERE=... -DOWN_RUNTIME=ON -DWORK=DIR -P LazyLibraries.cmake
execute_process(COMMAND ${READELF} -d ${QUELLMERE} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${READELF} -d ${QUELLMERE} failed (${rc})")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
foreach(line ${needed})
  if(line MATCHES "SDL|curl|ssl|crypto")
    message(FATAL_ERROR "the executable needs a library only a window or a request uses: ${line}")
  endif()
  if(OWN_RUNTIME AND line MATCHES "pugixml|sodium")
    message(FATAL_ERROR "the executable loads a library it should carry itself: ${line}")
  endif()
endforeach()
if(OWN_RUNTIME AND NOT dynamic MATCHES "\\(NEEDED\\)[^\n]*libc\\.so")
  message(FATAL_ERROR "no libraries read from ${QUELLMERE}:\n${dynamic}")
endif()
if(OWN_RUNTIME)
  execute_process(COMMAND ${READELF} -h ${QUELLMERE} OUTPUT_VARIABLE header RESULT_VARIABLE rc)
  if(NOT header MATCHES "Type:[ ]+EXEC")
    message(FATAL_ERROR "the executable is not loaded at a fixed address:\n${header}")
  endif()
endif()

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
