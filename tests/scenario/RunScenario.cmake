# Plays one scenario whose runner should end with a given status and say a given thing:
#   cmake -DRUNNER=... -DBUILD=... -DSCRIPT=... -DEXIT=status [-DMESSAGE=regex]
#         [-DEVENTS=regex -DEVENTS_FILE=path] -P RunScenario.cmake
# With EVENTS the usage events the run sent (`--events`, one JSON line each) must match the regex.
set(events_option)
if(DEFINED EVENTS AND NOT "${EVENTS}" STREQUAL "")
  file(REMOVE ${EVENTS_FILE})
  set(events_option --events ${EVENTS_FILE})
endif()
execute_process(COMMAND ${RUNNER} play ${BUILD} --script ${SCRIPT} ${events_option}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${status}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "dollhouse-run exited with ${status}, expected ${EXIT}")
endif()
if(DEFINED MESSAGE AND NOT "${MESSAGE}" STREQUAL "" AND NOT "${out}${err}" MATCHES "${MESSAGE}")
  message(FATAL_ERROR "dollhouse-run did not say: ${MESSAGE}")
endif()
if(events_option)
  set(sent "")
  if(EXISTS ${EVENTS_FILE})
    file(READ ${EVENTS_FILE} sent)
  endif()
  if(NOT "${sent}" MATCHES "${EVENTS}")
    message(FATAL_ERROR "the usage events sent do not match: ${EVENTS}\nsent:\n${sent}")
  endif()
endif()
