# What the 64-bit Windows build adds to the targets: the icon made from the project's SVG,
# the manifest and the version details inside every executable, and the hardening flags
# that MinGW's linker takes.

# MinGW links the stack protector's checks from libssp, so the flag goes to the linker
# too; the PE linker has no RELRO but marks images for ASLR and no-execute data.
add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)
# The Windows headers' own min and max macros would shadow std::min and std::max.
add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN UNICODE _UNICODE)

find_program(COMPASS_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(COMPASS_IMAGEMAGICK NAMES convert REQUIRED)

# The icon at the sizes Windows asks for, from the SVG, made at build time.
set(COMPASS_WINDOWS_ICON ${CMAKE_BINARY_DIR}/packaging/windows/digit_compass.ico)
set(icon_pngs)
foreach(size 16 20 24 32 40 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/packaging/windows/icon-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${COMPASS_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PROJECT_SOURCE_DIR}/packaging/io.github.digit_compass.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/io.github.digit_compass.svg VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()
add_custom_command(OUTPUT ${COMPASS_WINDOWS_ICON}
  COMMAND ${COMPASS_IMAGEMAGICK} ${icon_pngs} ${COMPASS_WINDOWS_ICON}
  DEPENDS ${icon_pngs} VERBATIM)
add_custom_target(compass_windows_icon DEPENDS ${COMPASS_WINDOWS_ICON})

set(COMPASS_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
set(COMPASS_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
set(COMPASS_MANIFEST_FILE ${CMAKE_BINARY_DIR}/packaging/windows/digit_compass.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/digit_compass.manifest ${COMPASS_MANIFEST_FILE} @ONLY)

# Gives `target` the icon, the manifest (UTF-8 as its code page, long paths) and version
# details describing it as `description`.
function(compass_windows_resources target description)
  set(COMPASS_TARGET ${target})
  set(COMPASS_FILE_DESCRIPTION ${description})
  set(COMPASS_ICON_FILE ${COMPASS_WINDOWS_ICON})
  set(rc ${CMAKE_BINARY_DIR}/packaging/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/resources.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${COMPASS_WINDOWS_ICON};${COMPASS_MANIFEST_FILE}")
  add_dependencies(${target} compass_windows_icon)
endfunction()
