# Release builds on Linux get the hardening that Debian 12's dpkg-buildflags gives a package
# with hardening=+all: stack protector (strong), FORTIFY (needs optimisation, which release
# builds have), RELRO with immediate binding, and position-independent executables. CPack
# does not run dpkg-buildflags, so the project asks for the same flags itself. Debug builds
# stay plain.
option(PLATEWISE_HARDENING "Harden release builds on Linux (stack protector, FORTIFY, RELRO, PIE)" ON)

if(PLATEWISE_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT MSVC)
    set(platewise_release "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    add_compile_options("$<${platewise_release}:-fstack-protector-strong>")
    # The sanitizers bring their own checks of the same calls.
    if(NOT PLATEWISE_SANITIZE)
        # -U first: a compiler that already defines it (with another level) would warn.
        add_compile_options("$<${platewise_release}:-U_FORTIFY_SOURCE>"
                            "$<${platewise_release}:-D_FORTIFY_SOURCE=2>")
    endif()
    add_link_options("$<${platewise_release}:LINKER:-z,relro;LINKER:-z,now>")

    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
