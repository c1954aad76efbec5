# A compiler cache, when one is installed, makes every build after the first one cheap: a new
# build directory (the sanitizer build, the package build) or a fresh clone reuses what an
# earlier build compiled. TAVORINE_COMPILER_CACHE=OFF builds without it.
option(TAVORINE_COMPILER_CACHE "Compile through ccache when it is installed" ON)
if(TAVORINE_COMPILER_CACHE)
  find_program(CCACHE_PROGRAM ccache)
  # A launcher given by the caller is kept, unless it is plain ccache, which gets the settings
  # below too.
  if(CCACHE_PROGRAM AND (NOT CMAKE_CXX_COMPILER_LAUNCHER OR CMAKE_CXX_COMPILER_LAUNCHER MATCHES
                                                             "^(.*/)?ccache$"))
    # With these two, ccache also caches the sources compiled with the precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
                                    CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
  endif()
endif()
