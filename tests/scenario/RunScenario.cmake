# Plays one scenario whose runner should end with a given status and say a given thing:
#   cmake -DRUNNER=... -DBUILD=... -DSCRIPT=... -DEXIT=status [-DMESSAGE=regex] -P RunScenario.cmake
execute_process(COMMAND ${RUNNER} play ${BUILD} --script ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${status}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "dollhouse-run exited with ${status}, expected ${EXIT}")
endif()
if(DEFINED MESSAGE AND NOT "${MESSAGE}" STREQUAL "" AND NOT "${out}${err}" MATCHES "${MESSAGE}")
  message(FATAL_ERROR "dollhouse-run did not say: ${MESSAGE}")
endif()
