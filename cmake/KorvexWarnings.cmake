# Every target of the project is built with the same strict warnings. They fail the build only
# where the project's own checks ask for it (KORVEX_WERROR, which scripts/test.sh and CI turn on):
# a user's or a distribution's build with another compiler or other flags must not fail on a
# warning nobody here has seen yet.
option(KORVEX_WERROR "Treat the project's warnings as errors (the project's own checks)" OFF)

add_library(korvex_options INTERFACE)
target_compile_options(korvex_options INTERFACE -Wall -Wextra -Wpedantic)
if(KORVEX_WERROR)
  target_compile_options(korvex_options INTERFACE -Werror)
endif()
if(KORVEX_SANITIZE)
  target_compile_options(korvex_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(korvex_options INTERFACE -fsanitize=address,undefined)
endif()
if(KORVEX_SANITIZE_THREAD)
  if(KORVEX_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer")
  endif()
  target_compile_options(korvex_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(korvex_options INTERFACE -fsanitize=thread)
endif()
