# cmake -DHOME=folder -DSTEP=empty|check -P watched_home.cmake: empties the folder that the tests are started
# with as their HOME, before them, and afterwards fails unless they have left it empty.
if(STEP STREQUAL "empty")
    file(REMOVE_RECURSE ${HOME})
    file(MAKE_DIRECTORY ${HOME})
    return()
endif()

file(GLOB_RECURSE written LIST_DIRECTORIES true RELATIVE ${HOME} ${HOME}/*)
if(written)
    list(JOIN written "\n  " listed)
    message(FATAL_ERROR "The tests wrote into the HOME that they were started with, ${HOME}:\n  ${listed}")
endif()
