# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers (the posix-thread
# flavour: std::thread and std::mutex need it). Libraries, headers and CMake packages come
# only from the MinGW sysroot and the prefix of the Windows libraries that
# scripts/windows_toolchain.sh builds; programs (moc, rcc, pkg-config) from the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(COMPASS_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${COMPASS_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${COMPASS_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${COMPASS_MINGW_TRIPLE}-windres)

# The prefix of the cross-built libraries; the toolchain script passes it, and the
# environment carries it into try_compile projects, which do not see cache variables.
if(NOT COMPASS_WINDOWS_PREFIX AND DEFINED ENV{COMPASS_WINDOWS_PREFIX})
  set(COMPASS_WINDOWS_PREFIX $ENV{COMPASS_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${COMPASS_MINGW_TRIPLE} ${COMPASS_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the Windows prefix's .pc files, never the host's.
if(COMPASS_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${COMPASS_WINDOWS_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# Programs built here run under Wine: ctest, and CMake's own checks that run what they build.
find_program(COMPASS_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(COMPASS_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${COMPASS_WINE64})
endif()
