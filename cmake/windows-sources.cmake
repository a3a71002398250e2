# The Windows-only sources are compiled only by the Windows cross-build, which ./test does not
# run. So that a change elsewhere cannot break them unseen, the other builds check each of them
# with MinGW's compiler, syntax only, against this machine's Qt headers: a test per source
# (`windows_sources:<file>`), made where MinGW is installed.

find_program(PLUVEX_MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(PLUVEX_MOC moc HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/libexec
  NO_DEFAULT_PATH)

# pluvex_windows_only(NAME SOURCES... LIBRARIES...): declares Windows-only sources and the
# libraries whose headers they include. `NAME`, the name of their target in the Windows build,
# names a target that only carries their include folders (their own folder among them, for the
# sources that use them) and definitions; it is never built.
function(pluvex_windows_only name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  if(WIN32 OR NOT PLUVEX_MINGW_CXX OR NOT PLUVEX_MOC)
    return()
  endif()
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBRARIES})
  get_directory_property(definitions COMPILE_DEFINITIONS)
  set(flags ${CMAKE_BINARY_DIR}/windows-sources/${name})
  file(GENERATE OUTPUT ${flags}.includes
    CONTENT "$<JOIN:$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>>,\n>\n")
  file(GENERATE OUTPUT ${flags}.definitions
    CONTENT "$<JOIN:$<REMOVE_DUPLICATES:${definitions};$<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>>,\n>\n")
  foreach(source IN LISTS ARG_SOURCES)
    cmake_path(ABSOLUTE_PATH source NORMALIZE)
    cmake_path(GET source FILENAME file)
    add_test(NAME windows_sources:${file}
      COMMAND ${CMAKE_COMMAND} -DCOMPILER=${PLUVEX_MINGW_CXX} -DMOC=${PLUVEX_MOC} -DFLAGS=${flags}
        -DSOURCE=${source} -DWORK=${CMAKE_BINARY_DIR}/windows-sources/${file}
        -P ${PROJECT_SOURCE_DIR}/cmake/windows-syntax-check.cmake)
    set_tests_properties(windows_sources:${file} PROPERTIES LABELS windows)
  endforeach()
endfunction()
