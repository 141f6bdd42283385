# Turns one recipe into clips. Each line of a recipe is a keyword and a chain of sox effects:
#
#   layer EFFECTS     one voice, made from nothing; the layers are added together
#   master EFFECTS    applied to the sum
#   variant EFFECTS   applied after the master; the Nth such line makes the clip <name>N in place of <name>
#
# Every clip peaks at -3 dB: how loud it is in the game is set in the sound pack.
cmake_minimum_required(VERSION 3.25)

function(sox)
    # -R makes the noise the same in every build.
    execute_process(COMMAND ${SOX} -R -V1 ${ARGN} RESULT_VARIABLE failed)
    if(failed)
        file(REMOVE ${MIX})
        message(FATAL_ERROR "${RECIPE}: sox refused: ${ARGN}")
    endif()
endfunction()

cmake_path(GET RECIPE STEM name)
file(STRINGS ${RECIPE} lines REGEX "^[^#]")
set(inputs)
set(master)
set(variants)
set(count 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^(layer|master|variant) +(.+)$")
        message(FATAL_ERROR "${RECIPE}: cannot read '${line}'")
    endif()
    separate_arguments(effects UNIX_COMMAND "${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_1 STREQUAL layer)
        math(EXPR count "${count} + 1")
        sox(-r 44100 -c 1 -n -b 32 ${MIX}.${count}.wav ${effects})
        list(APPEND inputs -v 0.15 ${MIX}.${count}.wav)
    elseif(CMAKE_MATCH_1 STREQUAL master)
        set(master ${effects})
    else()
        list(APPEND variants "${CMAKE_MATCH_2}")
    endif()
endforeach()

if(count GREATER 1)
    list(PREPEND inputs -m)
endif()
sox(${inputs} ${MIX} ${master})

file(MAKE_DIRECTORY ${OUT})
if(NOT variants)
    sox(${MIX} -b 16 ${OUT}/${name}.wav gain -n -3)
endif()
set(number 0)
foreach(variant IN LISTS variants)
    math(EXPR number "${number} + 1")
    separate_arguments(effects UNIX_COMMAND "${variant}")
    sox(${MIX} -b 16 ${OUT}/${name}${number}.wav ${effects} rate 44100 gain -n -3)
endforeach()
