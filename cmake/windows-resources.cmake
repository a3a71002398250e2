# The resources of the Windows programs: the program icon and the version information that
# Explorer shows on a file's Details tab, made from the project version. Elsewhere nothing.
if(WIN32)
  enable_language(RC)
endif()

set(PLUVEX_COPYRIGHT "Copyright © 2026 pluvex 开发者，GPL-3.0-or-later")

# pluvex_windows_resources(target description): the icon and the version information of one
# Windows program; description is what Explorer shows as the file description.
function(pluvex_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(PLUVEX_FILE_DESCRIPTION "${description}")
  set(PLUVEX_FILE_NAME "${target}.exe")
  set(PLUVEX_TARGET "${target}")
  set(PLUVEX_ICON "${PROJECT_SOURCE_DIR}/resources/windows/pluvex.ico")
  # The numeric version has four parts; the text keeps the project's own form ("2.02").
  string(REGEX MATCHALL "[0-9]+" parts "${PROJECT_VERSION}")
  set(numbers "")
  foreach(part IN LISTS parts)
    math(EXPR part "${part} + 0")
    list(APPEND numbers ${part})
  endforeach()
  list(LENGTH numbers count)
  while(count LESS 4)
    list(APPEND numbers 0)
    math(EXPR count "${count} + 1")
  endwhile()
  list(JOIN numbers "," PLUVEX_VERSION_NUMBERS)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/version.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc APPEND PROPERTY OBJECT_DEPENDS ${PLUVEX_ICON})
endfunction()
