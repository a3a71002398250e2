# Compiles one Windows-only source with MinGW's compiler, syntax only: run as
# cmake -DCOMPILER=... -DMOC=... -DFLAGS=<stem> -DSOURCE=... -DWORK=<folder> -P windows-syntax-check.cmake
# <stem>.includes and <stem>.definitions list the source's include folders and definitions, one
# a line. A source that includes its own moc output gets it made first, by this machine's moc.

file(STRINGS ${FLAGS}.includes includes)
file(STRINGS ${FLAGS}.definitions definitions)
list(TRANSFORM includes PREPEND -I)
list(TRANSFORM definitions PREPEND -D)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

file(STRINGS ${SOURCE} mocIncludes REGEX "^#include \"[^\"]+\\.moc\"")
foreach(line IN LISTS mocIncludes)
  string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" mocFile "${line}")
  execute_process(COMMAND ${MOC} ${definitions} ${includes} ${SOURCE} -o ${WORK}/${mocFile}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "moc failed on ${SOURCE}")
  endif()
endforeach()

execute_process(COMMAND ${COMPILER} -fsyntax-only -std=c++20 ${definitions} -I${WORK} ${includes} ${SOURCE}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile for Windows")
endif()
