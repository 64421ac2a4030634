# Every target of the project compiles warning-free with these flags.
add_library(platewise_warnings INTERFACE)
if(MSVC)
    target_compile_options(platewise_warnings INTERFACE /W4 /permissive-)
else()
    target_compile_options(platewise_warnings INTERFACE -Wall -Wextra -Wpedantic)
endif()
