# `quellmere window --script FILE`: the script plays at once, as `run` plays it, before the
# window opens, and the window starts where it left the game. A returning player's screenshot
# taken after a script that stands on the title differs from one taken after the script that
# goes into level 1's first scene (the script's own expects say the scene was reached); a
# failing script opens no window; --script goes with window only. Drawn off-screen by SDL, so
# no display is needed.
#   cmake -DQUELLMERE=... -DSOURCE=... -DWORK=dir -P WindowScript.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/title.qms "wait 5827\nexpect root label Title\n")
file(WRITE ${WORK}/broken.qms "wait 5827\nexpect root label NoSuchScreen\n")
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_RENDER_DRIVER} software)
# Under the sanitizers: the graphics libraries SDL opens and closes again keep allocations to
# the end that the leak checker can no longer name, so it is off for these runs; the same play
# through `run` is leak-checked by the examples.
if(DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
else()
  set(ENV{ASAN_OPTIONS} "detect_leaks=0")
endif()

function(play name script)
  file(COPY ${SOURCE}/examples/level1-start.data/ DESTINATION ${WORK}/${name}-data)
  execute_process(COMMAND ${QUELLMERE} --data ${WORK}/${name}-data window --script ${script}
                          --screenshot ${WORK}/${name}.png --screenshot-at 0
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

play(title ${WORK}/title.qms)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/title.png)
  message(FATAL_ERROR "the title's run failed (${rc}):\n${out}\n${err}")
endif()

play(scene ${SOURCE}/docs/level1-first-scene.qms)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/scene.png)
  message(FATAL_ERROR "the run into level 1 failed (${rc}):\n${out}\n${err}")
endif()
if(NOT out MATCHES "> expect gameMc label main1")
  message(FATAL_ERROR "the script's screens were not printed:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/title.png ${WORK}/scene.png RESULT_VARIABLE same)
if(same EQUAL 0)
  message(FATAL_ERROR "the window after the script into level 1 shows the same picture as on the title")
endif()

play(broken ${WORK}/broken.qms)
if(NOT rc EQUAL 1 OR NOT err MATCHES "line 2: " OR EXISTS ${WORK}/broken.png)
  message(FATAL_ERROR "a failing script: exit ${rc}, not 1, or a window opened:\n${err}")
endif()

execute_process(COMMAND ${QUELLMERE} --data ${WORK}/title-data run ${WORK}/title.qms --script ${WORK}/title.qms
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "--script")
  message(FATAL_ERROR "--script without window: exit ${rc}, not 2:\n${err}")
endif()
message(STATUS "the window opens where its script left the game")
