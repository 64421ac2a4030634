# Fails unless PROGRAM starts on the oldest Windows that its application manifest MANIFEST
# lists as supported: its header asks for no newer Windows, and its import table (read with
# objdump -p) holds none of the functions and DLLs below that came with a later Windows.
# Windows refuses to start a program whose imports it lacks, before any of its code runs, so
# such functions must be looked up at run time (win32/dpi_functions.hpp).
#   cmake -DOBJDUMP=... -DPROGRAM=... -DMANIFEST=... -P check_minimum_windows.cmake

cmake_policy(VERSION 3.25)

# The manifest's supportedOS ids, and the Windows version each stands for.
set(supported_os_ids
    "35138b9a-5d96-4fbd-8e2d-a2440225f93a 6.1 Windows 7"
    "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 6.2 Windows 8"
    "1f676c76-80e1-4239-95bb-83d0f6d0da78 6.3 Windows 8.1"
    "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a 10.0 Windows 10")

# DLLs that Windows 7 does not have, with the version that brought them.
set(later_dlls
    "shcore.dll 6.3"
    "api-ms-win-core-synch-l1-2-0.dll 6.2"
    "api-ms-win-core-path-l1-1-0.dll 6.2"
    "api-ms-win-shcore-scaling-l1-1-1.dll 6.3")

# Functions of Windows' own DLLs that came after Windows 7 and that a Win32 program of this
# kind reaches for: the DPI functions above all, and those that the C and C++ run-times
# may use. "DLL function version".
set(later_functions
    "user32.dll GetDpiForWindow 10.0.14393"
    "user32.dll GetDpiForSystem 10.0.14393"
    "user32.dll GetSystemMetricsForDpi 10.0.14393"
    "user32.dll AdjustWindowRectExForDpi 10.0.14393"
    "user32.dll SystemParametersInfoForDpi 10.0.14393"
    "user32.dll EnableNonClientDpiScaling 10.0.14393"
    "user32.dll SetThreadDpiAwarenessContext 10.0.14393"
    "user32.dll GetThreadDpiAwarenessContext 10.0.14393"
    "user32.dll GetWindowDpiAwarenessContext 10.0.14393"
    "user32.dll GetAwarenessFromDpiAwarenessContext 10.0.14393"
    "user32.dll AreDpiAwarenessContextsEqual 10.0.14393"
    "user32.dll IsValidDpiAwarenessContext 10.0.14393"
    "user32.dll SetProcessDpiAwarenessContext 10.0.15063"
    "user32.dll SetDialogDpiChangeBehavior 10.0.15063"
    "user32.dll SetDialogControlDpiChangeBehavior 10.0.15063"
    "user32.dll GetSystemDpiForProcess 10.0.17134"
    "user32.dll SetThreadDpiHostingBehavior 10.0.17134"
    "user32.dll GetDpiFromDpiAwarenessContext 10.0.17134"
    "user32.dll LogicalToPhysicalPointForPerMonitorDPI 6.3"
    "user32.dll PhysicalToLogicalPointForPerMonitorDPI 6.3"
    "user32.dll GetPointerType 6.2"
    "user32.dll EnableMouseInPointer 6.2"
    "user32.dll GetDisplayAutoRotationPreferences 6.2"
    "uxtheme.dll OpenThemeDataForDpi 10.0.15063"
    "kernel32.dll GetSystemTimePreciseAsFileTime 6.2"
    "kernel32.dll CreateFile2 6.2"
    "kernel32.dll CopyFile2 6.2"
    "kernel32.dll GetCurrentThreadStackLimits 6.2"
    "kernel32.dll GetOverlappedResultEx 6.2"
    "kernel32.dll PrefetchVirtualMemory 6.2"
    "kernel32.dll GetPackageFamilyName 6.2"
    "kernel32.dll GetCurrentPackageFullName 6.2"
    "kernel32.dll WaitOnAddress 6.2"
    "kernel32.dll WakeByAddressSingle 6.2"
    "kernel32.dll WakeByAddressAll 6.2"
    "kernel32.dll SetThreadDescription 10.0.14393"
    "kernel32.dll GetThreadDescription 10.0.14393"
    "kernel32.dll SetProcessMitigationPolicy 6.2"
    "kernel32.dll GetProcessMitigationPolicy 6.2")

file(READ "${MANIFEST}" manifest)
string(REGEX MATCHALL "<supportedOS Id=\"{[0-9a-fA-F-]+}\"" listed "${manifest}")
set(claim "")
foreach(entry IN LISTS listed)
    string(REGEX REPLACE ".*{([0-9a-fA-F-]+)}.*" "\\1" id "${entry}")
    string(TOLOWER "${id}" id)
    set(known FALSE)
    foreach(os IN LISTS supported_os_ids)
        string(REPLACE " " ";" os "${os}")
        list(GET os 0 os_id)
        list(GET os 1 version)
        list(SUBLIST os 2 -1 name)
        string(REPLACE ";" " " name "${name}")
        if(os_id STREQUAL id)
            set(known TRUE)
            if(claim STREQUAL "" OR version VERSION_LESS claim)
                set(claim "${version}")
                set(claim_name "${name}")
            endif()
        endif()
    endforeach()
    if(NOT known)
        message(FATAL_ERROR "${MANIFEST} lists a Windows this test does not know: ${id}")
    endif()
endforeach()
if(claim STREQUAL "")
    message(FATAL_ERROR "${MANIFEST} lists no supported Windows")
endif()
message(STATUS "${MANIFEST} lists ${claim_name} (${claim}) as the oldest Windows")

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)

# The header's oldest Windows and subsystem version.
foreach(kind OSystem Subsystem)
    string(REGEX MATCH "Major${kind}Version[ \t]+([0-9]+)" _ "${dump}")
    set(major ${CMAKE_MATCH_1})
    string(REGEX MATCH "Minor${kind}Version[ \t]+([0-9]+)" _ "${dump}")
    if(major STREQUAL "" OR "${major}.${CMAKE_MATCH_1}" VERSION_GREATER claim)
        message(FATAL_ERROR "${PROGRAM}'s header asks for ${kind} version "
                            "${major}.${CMAKE_MATCH_1}, after ${claim_name}")
    endif()
endforeach()

# "dll function" for every import, the DLL's name in lower case.
string(REGEX MATCHALL "DLL Name: [^\n]+|\n\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_][A-Za-z0-9_@]*" lines "${dump}")
set(imports "")
foreach(line IN LISTS lines)
    if(line MATCHES "^DLL Name: (.+)$")
        string(STRIP "${CMAKE_MATCH_1}" dll)
        string(TOLOWER "${dll}" dll)
        list(APPEND imports "${dll}")
    else()
        string(REGEX REPLACE ".* ([A-Za-z_][A-Za-z0-9_@]*)$" "\\1" function "${line}")
        list(APPEND imports "${dll} ${function}")
    endif()
endforeach()
list(LENGTH imports count)
if(count LESS 20)
    message(FATAL_ERROR "objdump found only ${count} imports in ${PROGRAM}")
endif()

set(too_new "")
foreach(entry IN LISTS later_dlls later_functions)
    string(REPLACE " " ";" parts "${entry}")
    list(POP_BACK parts version)
    string(REPLACE ";" " " import "${parts}")
    if(version VERSION_GREATER claim AND import IN_LIST imports)
        list(APPEND too_new "${import} (Windows ${version})")
    endif()
endforeach()
if(too_new)
    list(JOIN too_new "\n  " too_new)
    message(FATAL_ERROR "${PROGRAM} imports what ${claim_name} lacks, so it would not start "
                        "there:\n  ${too_new}")
endif()
message(STATUS "${PROGRAM} imports nothing that ${claim_name} lacks (${count} imports read)")
