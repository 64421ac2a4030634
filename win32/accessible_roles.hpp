#pragma once

// What screen readers on Windows are told each kind of control is: the roles of the window
// descriptions as Active Accessibility's ROLE_SYSTEM_ numbers, one table both ways.

#include "screens/window_description.hpp"
#include "win32/windows_api.hpp"

#include <oleacc.h>

#include <array>
#include <optional>
#include <utility>

namespace platewise::win32 {

inline constexpr std::array<std::pair<AccessibleRole, LONG>, 8> accessible_roles{{
    {AccessibleRole::window, ROLE_SYSTEM_WINDOW},
    {AccessibleRole::dialog, ROLE_SYSTEM_DIALOG},
    {AccessibleRole::static_text, ROLE_SYSTEM_STATICTEXT},
    {AccessibleRole::editable_text, ROLE_SYSTEM_TEXT},
    {AccessibleRole::push_button, ROLE_SYSTEM_PUSHBUTTON},
    {AccessibleRole::grouping, ROLE_SYSTEM_GROUPING},
    {AccessibleRole::graphic, ROLE_SYSTEM_GRAPHIC},
    {AccessibleRole::link, ROLE_SYSTEM_LINK},
}};

constexpr LONG system_role(AccessibleRole role) {
    for (const auto& [described, number] : accessible_roles) {
        if (described == role)
            return number;
    }
    return ROLE_SYSTEM_CLIENT;
}

// The role of a ROLE_SYSTEM_ number, or nothing for a number of no described role.
constexpr std::optional<AccessibleRole> described_role(LONG number) {
    for (const auto& [described, system] : accessible_roles) {
        if (system == number)
            return described;
    }
    return std::nullopt;
}

} // namespace platewise::win32
