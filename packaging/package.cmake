# The Debian package: the window and the command-line tool in /usr/bin, the menu entry,
# the icon, the AppStream metadata, the copyright file, the changelog and the manual pages. `cpack -G DEB` in the build directory makes
# digit-compass_<version>_amd64.deb. Included after the targets exist.

set(COMPASS_APP_ID io.github.digit_compass)
set(COMPASS_PACKAGE_NAME digit-compass)
set(COMPASS_PACKAGE_MAINTAINER "Digit Compass maintainers <maintainers@users.noreply.c-seed-bfdd8f8d.example>"
    CACHE STRING "Maintainer field of the Debian package")
# What the executables need at run time that dpkg-shlibdeps cannot see in them: libcurl,
# which they open only when a download starts (src/draws/curl_library.h), the platform
# plugins, Qt's own Chinese texts for the standard buttons and pickers, and the fonts for
# the Chinese texts and the ticker's emoji.
set(COMPASS_PACKAGE_EXTRA_DEPENDS
    libcurl4 qt6-qpa-plugins qt6-translations-l10n fonts-noto-cjk fonts-noto-color-emoji
    # Qt's SVG icon engine, which draws the window's icon from the SVG.
    libqt6svg6)
set(COMPASS_PACKAGE_RECOMMENDS qt6-wayland hicolor-icon-theme)

# Fixed folders rather than GNUInstallDirs: the program tells an installed copy by the
# metadata file in <prefix>/share/metainfo beside its own <prefix>/bin.
foreach(executable digit_compass digit_compass_cli)
  if(TARGET ${executable})
    install(TARGETS ${executable} RUNTIME DESTINATION bin)
  endif()
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${COMPASS_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${COMPASS_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
# The metadata's release is the project's version, filled in here.
set(COMPASS_METAINFO ${CMAKE_BINARY_DIR}/packaging/${COMPASS_APP_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${COMPASS_APP_ID}.metainfo.xml.in ${COMPASS_METAINFO} @ONLY)
install(FILES ${COMPASS_METAINFO} DESTINATION share/metainfo)

# What Debian asks of every package beside its programs: the copyright file, the changelog
# and a manual page for each program, compressed as dpkg-dev would (gzip -9n stores no name
# or time, so the same sources give the same bytes; -k keeps the uncompressed file, which
# may be the configured source itself). The sanitized trees make no package,
# and running their command line at build time would only add the sanitizers' reports.
if(NOT COMPASS_SANITIZE)
  set(doc_dir ${CMAKE_BINARY_DIR}/packaging)
  file(MAKE_DIRECTORY ${doc_dir}/man ${doc_dir}/generated)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${doc_dir}/copyright @ONLY)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${doc_dir}/changelog @ONLY)
  set(compressed_docs)
  # `source` copied to `name` in the build tree and compressed there into `name`.gz.
  function(compass_compressed_doc source name)
    add_custom_command(OUTPUT ${doc_dir}/${name}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${doc_dir}/${name}
      COMMAND gzip -9nkf ${doc_dir}/${name}
      DEPENDS ${source} ${ARGN} VERBATIM)
    set(compressed_docs ${compressed_docs} ${doc_dir}/${name}.gz PARENT_SCOPE)
  endfunction()
  compass_compressed_doc(${doc_dir}/changelog changelog)
  if(TARGET digit_compass)
    compass_compressed_doc(${CMAKE_CURRENT_LIST_DIR}/digit_compass.1 man/digit_compass.1)
  endif()
  if(TARGET digit_compass_cli)
    # From the program's own --help, made again whenever the program is.
    set(cli_page ${doc_dir}/generated/digit_compass_cli.1)
    add_custom_command(OUTPUT ${cli_page}
      COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:digit_compass_cli> -DVERSION=${PROJECT_VERSION}
        -DOUTPUT=${cli_page} -P ${CMAKE_CURRENT_LIST_DIR}/cli_manual_page.cmake
      DEPENDS digit_compass_cli ${CMAKE_CURRENT_LIST_DIR}/cli_manual_page.cmake VERBATIM)
    compass_compressed_doc(${cli_page} man/digit_compass_cli.1)
  endif()
  add_custom_target(compass_package_docs ALL DEPENDS ${compressed_docs})
  install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz DESTINATION share/doc/${COMPASS_PACKAGE_NAME})
  list(FILTER compressed_docs INCLUDE REGEX "/man/")
  install(FILES ${compressed_docs} DESTINATION share/man/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${COMPASS_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Digit Compass maintainers")
set(CPACK_PACKAGE_CONTACT "${COMPASS_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "digit statistics and back-tests for 3D, P3 and P5 draws")
# The long description below the summary line; a blank line parts the paragraphs.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "数位罗盘：3D、排列三、排列五 号码统计与历史回测。\n"
  "下载开奖历史，统计各位置数字的出现次数（热码、冷码、复式组合），\n"
  "显示报告与图表，做历史回测并与随机选号比较，导出 TXT、CSV、XLSX 文件。\n"
  "本软件仅供数据统计与学习交流，不构成任何投注建议。\n"
  "\n"
  "Digit Compass downloads the draw histories of the Chinese digit lotteries\n"
  "3D, P3 and P5, counts how often each digit fell at each position over the\n"
  "newest draws (hot codes, cold codes, the compound combination), shows a\n"
  "report and charts, back-tests the method beside a random pick and exports\n"
  "TXT, CSV and XLSX files. It is a statistics tool only and gives no betting\n"
  "advice.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${COMPASS_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN COMPASS_PACKAGE_EXTRA_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN COMPASS_PACKAGE_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
