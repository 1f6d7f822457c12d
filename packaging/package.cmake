# The Debian package: the window and the command-line tool in /usr/bin, the menu entry,
# the icon and the AppStream metadata. `cpack -G DEB` in the build directory makes
# digit-compass_<version>_amd64.deb. Included after the targets exist.

set(COMPASS_APP_ID io.github.digit_compass)
set(COMPASS_PACKAGE_MAINTAINER "Digit Compass maintainers <maintainers@users.noreply.c-seed-bfdd8f8d.example>"
    CACHE STRING "Maintainer field of the Debian package")
# What the executables need at run time that dpkg-shlibdeps cannot see in them: libcurl,
# which they open only when a download starts (src/draws/curl_library.h), the platform
# plugins, Qt's own Chinese texts for the standard buttons and pickers, and the fonts for
# the Chinese texts and the ticker's emoji.
set(COMPASS_PACKAGE_EXTRA_DEPENDS
    libcurl4 qt6-qpa-plugins qt6-translations-l10n fonts-noto-cjk fonts-noto-color-emoji)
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME digit-compass)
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
