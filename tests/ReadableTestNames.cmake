# Fails when a test program lists a test or its parameter in a way a reader cannot use: a
# parameter shown as its raw bytes (a struct without a PrintTo) or a line too long to read.
#   cmake -DPROGRAM=... [-DEMULATOR="node --flag"] -P ReadableTestNames.cmake
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulator} ${PROGRAM} --gtest_list_tests RESULT_VARIABLE status OUTPUT_VARIABLE listed
                TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests exited with ${status}")
endif()
# One list entry per line: semicolons and brackets would otherwise split or join entries.
string(REPLACE ";" "," listed "${listed}")
string(REPLACE "[" "(" listed "${listed}")
string(REPLACE "]" ")" listed "${listed}")
string(REPLACE "\n" ";" lines "${listed}")
foreach(line IN LISTS lines)
  string(LENGTH "${line}" length)
  string(SUBSTRING "${line}" 0 120 shown)
  if(line MATCHES "-byte object <")
    message(SEND_ERROR "a parameter is listed as raw bytes: ${shown}...")
  elseif(length GREATER 200)
    message(SEND_ERROR "a listed line has ${length} characters: ${shown}...")
  endif()
endforeach()
