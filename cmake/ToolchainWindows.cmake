# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix).
# The posix flavour carries std::thread and std::mutex, which Qt needs.
# MERO_PREFIXO_WINDOWS: where Qt and libxlsxwriter for Windows are installed (scripts/windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)
set(CMAKE_AR ${MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# Passed on to try_compile projects, which run with a fresh cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MERO_PREFIXO_WINDOWS)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
if(MERO_PREFIXO_WINDOWS)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${MERO_PREFIXO_WINDOWS})
endif()
# Programs from the build machine (moc, rcc, ...); libraries and headers only for Windows.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
