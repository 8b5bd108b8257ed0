# Plays one scripted session twice and compares the two state dumps: the same session must end in
# the same state, byte for byte. On a difference it names the first line that differs.
# cmake -DRUNNER=<dollhouse-run> -DBUILD=<folder> -DSCRIPT=<file> -DWORK=<dir> -P Determinism.cmake
file(MAKE_DIRECTORY ${WORK})
foreach(run 1 2)
  execute_process(COMMAND ${RUNNER} play ${BUILD} --script ${SCRIPT} --frames 60 --dump ${WORK}/dump${run}.json
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCRIPT}: run ${run} exited ${status}:\n${out}${err}")
  endif()
endforeach()
file(SHA256 ${WORK}/dump1.json first)
file(SHA256 ${WORK}/dump2.json second)
if(NOT first STREQUAL second)
  execute_process(COMMAND cmp ${WORK}/dump1.json ${WORK}/dump2.json OUTPUT_VARIABLE where)
  string(REGEX REPLACE ".*line ([0-9]+).*" "\\1" line "${where}")
  message(FATAL_ERROR "${SCRIPT} played twice on ${BUILD} ends in different states (dump hashes ${first} "
                      "and ${second}); first difference at ${WORK}/dump1.json:${line}")
endif()
message("same state after both runs: ${first}")
