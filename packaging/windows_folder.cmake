# The program as it runs on Windows: one folder, build-windows/vrex-graphics/,
# with the Qt libraries and plugins and MinGW's runtime beside the .exe, found
# by the program itself (Qt looks for plugins beside the .exe). Copy it
# anywhere and start vrex-graphics.exe.
set(VREX_WINDOWS_FOLDER ${CMAKE_BINARY_DIR}/vrex-graphics)

# MinGW's runtime, which the Qt libraries and the program link.
set(VREX_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  file(REAL_PATH "${found}" found)
  list(APPEND VREX_MINGW_RUNTIME "${found}")
endforeach()

# The windows platform for the desktop, offscreen for headless runs; the
# style that gives the system's own look; JPEG and GIF, which the pictures to
# trace mostly are (PNG and BMP Qt reads itself).
foreach(plugin QWindowsIntegrationPlugin QOffscreenIntegrationPlugin QWindowsVistaStylePlugin QJpegPlugin QGifPlugin)
  if(NOT TARGET Qt6::${plugin})
    message(FATAL_ERROR "this Qt has no ${plugin}")
  endif()
endforeach()
# Every picture format this Qt reads through a plugin (ICO too), not only the two above.
set(VREX_IMAGE_FORMAT_PLUGINS)
foreach(plugin IN LISTS QT_ALL_PLUGINS_FOUND_BY_FIND_PACKAGE_imageformats)
  list(APPEND VREX_IMAGE_FORMAT_PLUGINS $<TARGET_FILE:Qt6::${plugin}>)
endforeach()

# What is shipped carries no debug information (it was three quarters of the
# folder); that stays in build-windows/debug/ for crash reports.
set(VREX_WINDOWS_DEBUG ${CMAKE_BINARY_DIR}/debug)
set(VREX_STRIP -DOBJCOPY=${CMAKE_OBJCOPY} -DDEBUG_DIR=${VREX_WINDOWS_DEBUG} -P
    ${CMAKE_CURRENT_SOURCE_DIR}/windows_strip.cmake)
add_custom_target(vrex_windows_folder ALL
  COMMAND ${CMAKE_COMMAND} -DDESTINATION=${VREX_WINDOWS_FOLDER} ${VREX_STRIP} $<TARGET_FILE:vrex-graphics>
          $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> ${VREX_MINGW_RUNTIME}
  COMMAND ${CMAKE_COMMAND} -DDESTINATION=${VREX_WINDOWS_FOLDER}/platforms ${VREX_STRIP}
          $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>
  COMMAND ${CMAKE_COMMAND} -DDESTINATION=${VREX_WINDOWS_FOLDER}/styles ${VREX_STRIP}
          $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
  COMMAND ${CMAKE_COMMAND} -DDESTINATION=${VREX_WINDOWS_FOLDER}/imageformats ${VREX_STRIP}
          ${VREX_IMAGE_FORMAT_PLUGINS}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/LICENSE ${VREX_WINDOWS_FOLDER}
  COMMENT "Gathering vrex-graphics.exe and what it needs, stripped, into ${VREX_WINDOWS_FOLDER}"
  VERBATIM)
add_dependencies(vrex_windows_folder vrex-graphics)
