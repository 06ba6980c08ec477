# Copies a program or library into the Windows folder without its debug
# information, which goes to a .debug file beside the build for crash
# reports (the shipped file names it, so a debugger finds it there).
# A file is redone only when its source is newer than the shipped copy.
# cmake -DOBJCOPY=... -DDEBUG_DIR=... -DDESTINATION=FOLDER -P windows_strip.cmake FILE...
math(EXPR last "${CMAKE_ARGC} - 1")
set(first_file -1)
foreach(i RANGE ${last})
  if(CMAKE_ARGV${i} STREQUAL "-P")
    math(EXPR first_file "${i} + 2")
  endif()
endforeach()
file(MAKE_DIRECTORY ${DEBUG_DIR} ${DESTINATION})
foreach(i RANGE ${first_file} ${last})
  set(source "${CMAKE_ARGV${i}}")
  get_filename_component(name "${source}" NAME)
  set(shipped "${DESTINATION}/${name}")
  if(EXISTS "${shipped}" AND NOT "${source}" IS_NEWER_THAN "${shipped}")
    continue()
  endif()
  set(debug "${DEBUG_DIR}/${name}.debug")
  execute_process(COMMAND ${OBJCOPY} --only-keep-debug "${source}" "${debug}" COMMAND_ERROR_IS_FATAL ANY)
  # From the debug file's folder, so that the link holds its bare name.
  execute_process(COMMAND ${OBJCOPY} --strip-all --add-gnu-debuglink=${name}.debug "${source}" "${shipped}.new"
    WORKING_DIRECTORY ${DEBUG_DIR} COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME "${shipped}.new" "${shipped}")
endforeach()
