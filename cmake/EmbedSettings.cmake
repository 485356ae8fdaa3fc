# cmake -DIN=<settings.json> -DOUT=<file.inc> -P EmbedSettings.cmake
# Writes the built-in settings layer: the shipped settings file with every key cleared (each
# member of "serviceKeys" and every top-level text whose name ends in "Key"), as a C++ raw
# string literal. The program so carries every address and the type of every setting, but no
# key: keys come only from the settings files.
file(READ "${IN}" text)
string(JSON text_type ERROR_VARIABLE not_json TYPE "${text}")
if(not_json OR NOT text_type STREQUAL "OBJECT")
  message(FATAL_ERROR "${IN} is not a JSON object: ${not_json}")
endif()

function(clear_text json_var)
  string(JSON type ERROR_VARIABLE missing TYPE "${${json_var}}" ${ARGN})
  if(NOT missing AND type STREQUAL "STRING")
    string(JSON cleared SET "${${json_var}}" ${ARGN} "\"\"")
    set(${json_var} "${cleared}" PARENT_SCOPE)
  endif()
endfunction()

string(JSON keys_type ERROR_VARIABLE no_keys TYPE "${text}" serviceKeys)
if(NOT no_keys AND keys_type STREQUAL "OBJECT")
  string(JSON count LENGTH "${text}" serviceKeys)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON name MEMBER "${text}" serviceKeys ${i})
      clear_text(text serviceKeys ${name})
    endforeach()
  endif()
endif()

string(JSON count LENGTH "${text}")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name MEMBER "${text}" ${i})
    if(name MATCHES "Key$")
      clear_text(text ${name})
    endif()
  endforeach()
endif()

if(text MATCHES "\\)qmsettings\"")
  message(FATAL_ERROR "${IN} holds the literal's closing mark")
endif()
file(WRITE "${OUT}.tmp" "R\"qmsettings(${text})qmsettings\"\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
