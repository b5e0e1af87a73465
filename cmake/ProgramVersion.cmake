# The program's version, set once by project(): a generated header carries it
# as the file version that the about window and the report read.
configure_file(${CMAKE_CURRENT_LIST_DIR}/ProgramVersion.h.in
  ${PROJECT_BINARY_DIR}/generated/ProgramVersion.h @ONLY)
add_library(dorvanta_version INTERFACE)
add_library(Dorvanta::version ALIAS dorvanta_version)
target_include_directories(dorvanta_version INTERFACE ${PROJECT_BINARY_DIR}/generated)

# On Windows each program file carries the version as a version resource:
# string table "040504E2" (Czech, code page 1250) with FileVersion
# "major.minor.release.build", compiled by windres.
if(WIN32)
  enable_language(RC)
endif()
function(dorvanta_version_resource target description)
  set(RESOURCE_NAME ${target})
  set(RESOURCE_DESCRIPTION ${description})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionResource.rc.in
    ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
