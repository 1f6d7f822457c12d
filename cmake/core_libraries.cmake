# The computational core: Qt Core and the non-GUI libraries only, one library per folder.
# A folder sees its own headers and those of the folders it links, nothing else: each
# library's include directory holds a single link named after its folder, so an include
# of a folder it does not link fails to compile instead of merely failing to link.
#
# Made here for the program's build (src/CMakeLists.txt) and for the fuzz targets' project
# (fuzz/CMakeLists.txt) alike, so the fuzz targets run the very libraries the program
# links, only compiled with that project's instrumentation. The caller has found the
# packages the libraries it makes use, and sets:
#   COMPASS_LIBRARIES  the libraries to make, each after those it links (all when unset):
#                      the core folders, then cli_arguments
#   DEFAULT_DRAW_SERVER_URL, DEFAULT_NOTICE_LINE, DEFAULT_CONTACT_LINE  the settings'
#                      values until a settings file overrides them

set(COMPASS_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../src)
cmake_path(NORMAL_PATH COMPASS_SOURCE_DIR)
if(NOT DEFINED COMPASS_LIBRARIES)
  set(COMPASS_LIBRARIES common settings draws stats validation history export cli_arguments)
endif()

# The directory a target puts on its include path to reach "<folder>/…" of the sources and
# no other folder.
function(compass_folder_include_dir folder out)
  set(dir ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${COMPASS_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

# compass_<name> from `sources`, seeing the folder of the same name; the rest of the
# arguments are its links, as target_link_libraries takes them. Nothing when
# COMPASS_LIBRARIES leaves it out.
function(compass_library name sources)
  if(NOT name IN_LIST COMPASS_LIBRARIES)
    return()
  endif()
  # A missing lower library would only show as an unresolved -l at link time.
  foreach(link IN LISTS ARGN)
    if(link MATCHES "^compass_" AND NOT TARGET ${link})
      message(FATAL_ERROR "compass_${name} links ${link}: put it before ${name} in COMPASS_LIBRARIES")
    endif()
  endforeach()
  string(REGEX REPLACE "_.*" "" folder ${name})
  add_library(compass_${name} STATIC ${sources})
  compass_folder_include_dir(${folder} include_dir)
  target_include_directories(compass_${name} PUBLIC ${include_dir})
  target_link_libraries(compass_${name} ${ARGN})
endfunction()

# compass_<folder> from every source of the folder.
function(compass_core_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${COMPASS_SOURCE_DIR}/${folder}/*.cpp)
  compass_library(${folder} "${sources}" ${ARGN})
endfunction()

# Lowest first; each links only folders above it in this list.
compass_core_folder(common PUBLIC Qt6::Core Threads::Threads)
compass_core_folder(settings PUBLIC compass_common)
# libcurl's header only: the library itself is opened on the first download
# (draws/curl_library.h), so the executables do not load it at start-up. Imported
# workbooks are zip archives; their XML is read with Qt Core's own reader.
compass_core_folder(draws PUBLIC compass_common PRIVATE ${CMAKE_DL_LIBS} PkgConfig::LIBZIP)
compass_core_folder(stats PUBLIC compass_draws PRIVATE Boost::headers)
compass_core_folder(validation PUBLIC compass_stats)
compass_core_folder(history PUBLIC compass_stats PRIVATE nlohmann_json::nlohmann_json)
compass_core_folder(export PUBLIC compass_validation PRIVATE PkgConfig::XLSXWRITER)
# The command line's reading of its arguments, apart from the commands they start: the
# fuzz targets read arguments as the command line does without the whole core.
compass_library(cli_arguments
  "${COMPASS_SOURCE_DIR}/cli/cli_arguments.cpp;${COMPASS_SOURCE_DIR}/cli/subcommand_options.cpp;${COMPASS_SOURCE_DIR}/cli/ticket_arguments.cpp;${COMPASS_SOURCE_DIR}/cli/track_arguments.cpp"
  PUBLIC compass_settings compass_validation)

if(TARGET compass_common)
  target_compile_definitions(compass_common PUBLIC QT_NO_KEYWORDS)
endif()
if(TARGET compass_settings)
  target_compile_definitions(compass_settings PRIVATE
    DEFAULT_DRAW_SERVER_URL="${DEFAULT_DRAW_SERVER_URL}"
    DEFAULT_NOTICE_LINE="${DEFAULT_NOTICE_LINE}"
    DEFAULT_CONTACT_LINE="${DEFAULT_CONTACT_LINE}")
endif()
if(TARGET compass_draws)
  target_include_directories(compass_draws PUBLIC $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
endif()
