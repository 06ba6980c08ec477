# The program's icon and file properties, and the installer of the Windows
# folder: build-windows/vrex-graphics-VERSION-win64.exe (NSIS), with a
# Start-menu entry and an uninstaller, and a .zip of the same folder
# (make windows-package).

# The icon, drawn from the same SVG the Linux desktop shows, at the sizes
# Windows asks for; the largest kept as PNG inside the .ico, as Windows reads it.
find_program(VREX_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(VREX_ICOTOOL icotool REQUIRED)
set(VREX_ICO ${CMAKE_CURRENT_BINARY_DIR}/vrex-graphics.ico)
set(VREX_ICON_PNGS)
set(VREX_ICON_COMMANDS)
foreach(size 16 24 32 48 64 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icon/${size}.png)
  list(APPEND VREX_ICON_COMMANDS COMMAND ${VREX_RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
       ${CMAKE_CURRENT_SOURCE_DIR}/${VREX_APP_ID}.svg)
  if(size EQUAL 256)
    list(APPEND VREX_ICON_PNGS -r ${png})
  else()
    list(APPEND VREX_ICON_PNGS ${png})
  endif()
endforeach()
add_custom_command(
  OUTPUT ${VREX_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
  ${VREX_ICON_COMMANDS}
  COMMAND ${VREX_ICOTOOL} -c -o ${VREX_ICO} ${VREX_ICON_PNGS}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${VREX_APP_ID}.svg
  COMMENT "Drawing the program's icon"
  VERBATIM)
add_custom_target(vrex_icon DEPENDS ${VREX_ICO})

# The resource: the icon, and the version Windows shows in the file's
# properties (four numbers; the missing ones are 0).
set(VREX_VERSION_MINOR ${PROJECT_VERSION_MINOR})
set(VREX_VERSION_PATCH ${PROJECT_VERSION_PATCH})
foreach(part VREX_VERSION_MINOR VREX_VERSION_PATCH)
  if("${${part}}" STREQUAL "")
    set(${part} 0)
  endif()
endforeach()
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE VREX_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
set(VREX_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/vrex-graphics.exe.manifest)
configure_file(vrex-graphics.exe.manifest.in ${VREX_MANIFEST} @ONLY)
configure_file(vrex-graphics.rc.in vrex-graphics.rc @ONLY)
set(VREX_RC ${CMAKE_CURRENT_BINARY_DIR}/vrex-graphics.rc)
target_sources(vrex-graphics PRIVATE ${VREX_RC})
set_source_files_properties(${VREX_RC} TARGET_DIRECTORY vrex-graphics PROPERTIES OBJECT_DEPENDS "${VREX_ICO};${VREX_MANIFEST}")

# The manifest as Windows finds it: read back from the built .exe.
find_program(VREX_WRESTOOL wrestool REQUIRED)
add_test(NAME windows.manifest
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_manifest_test.py ${VREX_WRESTOOL} ${VREX_WINDOWS_FOLDER}/vrex-graphics.exe)
add_dependencies(vrex-graphics vrex_icon)

# What is installed is the gathered folder as it is.
install(DIRECTORY ${VREX_WINDOWS_FOLDER}/ DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
# Values reach the installer script as written here, quotes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME vrex-graphics)
set(CPACK_PACKAGE_VENDOR "The Vrex graphics authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for polylines on a geotechnical cross section")
set(CPACK_PACKAGE_FILE_NAME vrex-graphics-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Vrex graphics")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Vrex graphics")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES OFF)
# The Start-menu entry; the program sits at the folder's top, not in bin\.
set(CPACK_PACKAGE_EXECUTABLES vrex-graphics "Vrex graphics")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME "Vrex graphics")
set(CPACK_NSIS_DISPLAY_NAME "Vrex graphics")
# The installer script is ours (nsis/NSIS.template.in), for the per-user
# install and "Open with".
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/nsis)
find_program(VREX_MAKENSIS makensis REQUIRED)
# A 64-bit installer for a 64-bit program: it runs where the program does
# (a 64-bit Wine too) and sees the system's own folders and registry. Every
# page's footer names what is being installed, not the tool that made the
# installer.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n  BrandingText \"Vrex graphics ${PROJECT_VERSION}\"")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_MUI_ICON ${VREX_ICO})
set(CPACK_NSIS_MUI_UNIICON ${VREX_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME vrex-graphics.exe)
# The Finish page offers to start it (nsis/NSIS.template.in, as the user
# who logged in). The entry among the installed programs names no web
# address: there is none yet.
include(CPack)

# Builds the installer from this build tree, installs it silently under Wine,
# starts the installed program, opens pictures with its folder's Qt (and with
# the .zip's), uninstalls it and checks nothing is left.
add_test(NAME windows.installer
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_installer_test.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}
          ${PROJECT_VERSION} $<TARGET_FILE:vrex-script> $<TARGET_FILE:Qt6::Test>
          ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(windows.installer PROPERTIES TIMEOUT 600)
