// Functions of Windows' own libraries, loaded when first needed.

#include "win32/system_library.hpp"

#include <gtest/gtest.h>

#include <objbase.h>
#include <oleacc.h>
#include <shellapi.h>

#include <system_error>

namespace platewise::win32 {
namespace {

// Each call loads the named system library and looks up the export. A non-null pointer means both
// were found, and decltype of the real declaration gives the pointer type.
TEST(SystemLibrary, finds_the_functions_the_program_loads_late) {
    EXPECT_NE(system_function<decltype(&ShellExecuteW)>(L"shell32.dll", "ShellExecuteW"), nullptr);
    EXPECT_NE(system_function<decltype(&CoCreateInstance)>(L"ole32.dll", "CoCreateInstance"),
              nullptr);
    EXPECT_NE(system_function<decltype(&CreateStdAccessibleObject)>(L"oleacc.dll",
                                                                    "CreateStdAccessibleObject"),
              nullptr);
    EXPECT_NE(system_function<decltype(&LresultFromObject)>(L"oleacc.dll", "LresultFromObject"),
              nullptr);
    EXPECT_NE(system_function<decltype(&SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen"),
              nullptr);
}

TEST(SystemLibrary, a_missing_library_or_function_is_a_run_time_error) {
    using Function = void (*)();
    // Neither a library that cannot load nor an export that does not exist gives a null pointer;
    // both throw std::system_error.
    EXPECT_THROW(system_function<Function>(L"no-such-library.dll", "Anything"), std::system_error);
    EXPECT_THROW(system_function<Function>(L"shell32.dll", "NoSuchFunction"), std::system_error);
}

} // namespace
} // namespace platewise::win32
