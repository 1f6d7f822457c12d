# The Windows copy: both executables at the top of the folder, where the portable copy
# keeps its "data" folder too. scripts/windows_package.sh installs this into a staging
# folder and adds the libraries, plugins, translations and licences they need.
foreach(executable digit_compass digit_compass_cli)
  if(TARGET ${executable})
    install(TARGETS ${executable} RUNTIME DESTINATION .)
  endif()
endforeach()
