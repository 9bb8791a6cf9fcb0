# The compiler warnings of the project's own targets, each of which calls moonpebble_warnings once
# it is declared: libraries it builds with (GoogleTest's macros aside) keep their own settings.
# With MOONPEBBLE_WERROR (the ci preset) every warning is an error.
function(moonpebble_warnings target)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wshadow
                                            -Wnon-virtual-dtor -Woverloaded-virtual)
  if(MOONPEBBLE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 reports "literal" + std::string as an overlapping copy in optimised builds (a known false
  # positive of its -Wrestrict), which would bury the real warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
