# Each gate must refuse a deliberate breach and name the file and line. Writes a small tree with one
# breach per rule under WORK, runs each check on it, and fails unless the check exits 1 with the
# expected FILE:LINE message. Also runs each check on a clean tree, which must pass.
# cmake -DSCRIPTS=<scripts/gates> -DWORK=<dir> -P Breaches.cmake
file(REMOVE_RECURSE ${WORK})

function(expect_breach check tree pattern)
  execute_process(COMMAND bash ${SCRIPTS}/${check} ${tree} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "${check} on ${tree} exited ${status}, not 1:\n${out}${err}")
  endif()
  if(NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "${check} on ${tree} did not report /${pattern}/:\n${out}")
  endif()
endfunction()

function(expect_clean check tree)
  execute_process(COMMAND bash ${SCRIPTS}/${check} ${tree} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${check} on the clean tree ${tree} exited ${status}:\n${out}${err}")
  endif()
endfunction()

set(clean ${WORK}/clean)
file(WRITE ${clean}/engine/core/A.h "#pragma once\n#include \"engine/core/B.h\"\n")
file(WRITE ${clean}/game/props/P.cpp
     "#include \"game/dolls/D.h\"\n\nvoid P::Reflect(Reflector& r) {\n  r.field(\"count\", count);\n  r.field(\"size\", data.size);\n}\n")
file(WRITE ${clean}/game/locations/mall/M.h "#pragma once\n#include \"game/locations/mall/N.h\"\n#include \"game/ui/U.h\"\n")
file(WRITE ${clean}/game/GameComponents.cpp "#include \"game/ui/U.h\"\n")
file(COPY ${SCRIPTS}/../../.clang-format DESTINATION ${WORK})
foreach(check check-includes.sh check-reflection.sh check-format.sh)
  expect_clean(${check} ${clean})
endforeach()
# A call that the formatter broke after its comma is read on to the next line.
set(t ${WORK}/clean_split)
file(WRITE ${t}/game/props/P.cpp "void P::Reflect(Reflector& r) {\n  r.field(\"size\",\n          data.size);\n}\n")
expect_clean(check-reflection.sh ${t})

set(t ${WORK}/engine_up)
file(WRITE ${t}/engine/core/A.h "#pragma once\n\n#include \"game/core/Vocabulary.h\"\n")
expect_breach(check-includes.sh ${t} "engine/core/A.h:3: the engine includes game/core/Vocabulary.h")

set(t ${WORK}/game_app)
file(WRITE ${t}/game/core/C.cpp "#include \"app/common/GameSession.h\"\n")
expect_breach(check-includes.sh ${t} "game/core/C.cpp:1: game/ includes app/common/GameSession.h")

set(t ${WORK}/floor_up)
file(WRITE ${t}/game/props/P.cpp "// a prop\n#include \"game/props/P.h\"\n#include \"game/fixtures/ENV_Door.h\"\n")
expect_breach(check-includes.sh ${t} "game/props/P.cpp:3: game/props includes game/fixtures/ENV_Door.h from the higher floor")

set(t ${WORK}/other_place)
file(WRITE ${t}/game/locations/mall/M.h "#pragma once\n#include \"game/locations/hotel/H.h\"\n")
expect_breach(check-includes.sh ${t} "game/locations/mall/M.h:2: game/locations/mall includes game/locations/hotel/H.h")

set(t ${WORK}/field_name)
file(WRITE ${t}/game/dolls/D.cpp "void D::Reflect(Reflector& r) {\n  r.field(\"count\", count);\n  r.field(\"sise\", size);\n}\n")
expect_breach(check-reflection.sh ${t} "game/dolls/D.cpp:3: reflected field \"sise\" names the member size")

set(t ${WORK}/split_field_name)
file(WRITE ${t}/game/dolls/D.cpp "void D::Reflect(Reflector& r) {\n  r.field(\"height\",\n          data.width);\n}\n")
expect_breach(check-reflection.sh ${t} "game/dolls/D.cpp:2: reflected field \"height\" names the member data.width")

set(t ${WORK}/format)
file(WRITE ${t}/engine/core/F.cpp "int  F( int a ){return a;}\n")
expect_breach(check-format.sh ${t} "engine/core/F.cpp:1:[0-9]+: not formatted")
