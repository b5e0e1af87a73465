# The libraries of a Windows cross build. Debian ships libcsv, pugixml and
# libzip for Linux only: their Debian sources, unpacked by
# scripts/windows-sources.sh (run here when they are missing), are compiled
# for the target, zlib comes from Debian's MinGW package. GoogleTest is
# built from Debian's sources in /usr/src/googletest. The header-only
# libraries (nlohmann-json, CLI11) are copied from the build machine's
# headers into a folder of their own, so that the target's compiler never
# sees the build machine's C library. Each gets the target name that
# find_package gives on Linux, and a stand-in package file in the
# find_package redirects folder, so the project's find_package calls find
# them.
set(DORVANTA_WINDOWS_SOURCES "${PROJECT_SOURCE_DIR}/build/windows-sources"
  CACHE PATH "Where scripts/windows-sources.sh unpacked the libraries' Debian sources")
if(NOT EXISTS "${DORVANTA_WINDOWS_SOURCES}/unpacked")
  message(STATUS "Fetching the Debian sources of libcsv, pugixml and libzip")
  execute_process(
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-sources.sh ${DORVANTA_WINDOWS_SOURCES}
    RESULT_VARIABLE fetched)
  if(NOT fetched EQUAL 0)
    message(FATAL_ERROR "scripts/windows-sources.sh could not fetch the libraries' sources")
  endif()
endif()

# A package that find_package(NAME ...) finds as already there.
function(dorvanta_provided_package name version)
  set(redirects ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR})
  string(TOLOWER ${name} lower)
  file(WRITE ${redirects}/${lower}-config.cmake "# Provided by WindowsLibraries.cmake\n")
  file(WRITE ${redirects}/${lower}-config-version.cmake
    "set(PACKAGE_VERSION ${version})\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
endfunction()

# nlohmann-json and CLI11: headers only.
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(COPY /usr/include/nlohmann /usr/include/CLI DESTINATION ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})
dorvanta_provided_package(nlohmann_json 3.11.2)
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${host_headers})
dorvanta_provided_package(CLI11 2.3.1)

# libcsv: one C file, compiled as the C library it is.
enable_language(C)
add_library(dorvanta_libcsv STATIC ${DORVANTA_WINDOWS_SOURCES}/libcsv/libcsv.c)
target_include_directories(dorvanta_libcsv SYSTEM PUBLIC ${DORVANTA_WINDOWS_SOURCES}/libcsv)
set(DORVANTA_LIBCSV dorvanta_libcsv CACHE STRING "" FORCE)
set(DORVANTA_LIBCSV_INCLUDE ${DORVANTA_WINDOWS_SOURCES}/libcsv CACHE PATH "" FORCE)

# pugixml: one C++ file.
add_library(dorvanta_pugixml STATIC ${DORVANTA_WINDOWS_SOURCES}/pugixml/src/pugixml.cpp)
target_include_directories(dorvanta_pugixml SYSTEM PUBLIC ${DORVANTA_WINDOWS_SOURCES}/pugixml/src)
add_library(pugixml::pugixml ALIAS dorvanta_pugixml)
dorvanta_provided_package(pugixml 1.13)

# libzip with zlib only: no encryption, bzip2, lzma or zstd, no tools.
set(ZLIB_LIBRARY /usr/${DORVANTA_MINGW_TRIPLET}/lib/libz.a CACHE FILEPATH "" FORCE)
foreach(feature COMMONCRYPTO GNUTLS MBEDTLS OPENSSL WINDOWS_CRYPTO BZIP2 LZMA ZSTD)
  set(ENABLE_${feature} OFF CACHE BOOL "" FORCE)
endforeach()
foreach(part TOOLS REGRESS EXAMPLES DOC)
  set(BUILD_${part} OFF CACHE BOOL "" FORCE)
endforeach()
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
set(LIBZIP_DO_INSTALL OFF CACHE BOOL "" FORCE)
set(CMAKE_POLICY_DEFAULT_CMP0063 NEW) # its hidden symbols, without a warning
add_subdirectory(${DORVANTA_WINDOWS_SOURCES}/libzip ${PROJECT_BINARY_DIR}/libzip EXCLUDE_FROM_ALL)
add_library(PkgConfig::DORVANTA_LIBZIP ALIAS zip)
# Its Windows file sources mix ANSI and UTF-16 function pointers on purpose;
# its headers are system headers to the project's warnings.
target_compile_options(zip PRIVATE -w)
set_property(TARGET zip PROPERTY SYSTEM TRUE)

# GoogleTest for the target, from Debian's sources.
if(DORVANTA_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # (it names its targets GTest::gtest and GTest::gtest_main itself)
  dorvanta_provided_package(GTest 1.12.1)
endif()
