# PLATEWISE_SANITIZE=ON builds every target of the project with AddressSanitizer (which
# includes LeakSanitizer) and UndefinedBehaviorSanitizer; any report stops the program.
# Qt and the other system libraries stay as Debian ships them, uninstrumented.
option(PLATEWISE_SANITIZE "Build every target with AddressSanitizer and UBSan" OFF)

set(PLATEWISE_TEST_ENVIRONMENT "")

if(PLATEWISE_SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "PLATEWISE_SANITIZE needs gcc or clang")
    endif()
    set(platewise_sanitizer_flags
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_compile_options(${platewise_sanitizer_flags})
    add_link_options(${platewise_sanitizer_flags})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # With the sanitizers' checks in the code, GCC's value tracking loses bounds it
        # otherwise sees and warns about reads that cannot happen (in Qt's qendian.h, among
        # others); GCC's manual warns that sanitizers raise the rate of such false warnings.
        add_compile_options(-Wno-array-bounds)
    endif()

    # Leak checking on. The suppressions name only third-party code (see tests/lsan.supp).
    # GCC 12's LeakSanitizer misreads the dynamic thread-local blocks that glibc 2.36 hands
    # to libraries loaded at run time (Qt's plugins) and its tracer crashes on them at the
    # final leak check; without intercepting __tls_get_addr it does not track those blocks
    # and checks everything else as before.
    set(platewise_asan_options "detect_leaks=1:intercept_tls_get_addr=0")
    set(PLATEWISE_TEST_ENVIRONMENT
        "ASAN_OPTIONS=${platewise_asan_options}"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# Gives a test whole allocation stacks through Qt, which is built without frame pointers:
# slower (every allocation unwinds with the debug information), but suppressions that name
# a function deep inside Qt can match. Does nothing unless PLATEWISE_SANITIZE is on.
function(platewise_full_leak_stacks test)
    if(PLATEWISE_SANITIZE)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "ASAN_OPTIONS=${platewise_asan_options}:fast_unwind_on_malloc=0")
    endif()
endfunction()
