/*
 * Reads back what a window shows, through the Win32 API and Active Accessibility, so it can be
 * compared with a window description. read_shown_window drives the rest. It takes the window's
 * name from its class, then its title, client size, accessible role and menu tree. For each
 * described control it finds the control by id and records its kind, its box on the client area,
 * its caption, its tab position and its accessible role, name and description. Kinds come from
 * matching class and styles against control_signatures. Tab positions come from a single tab_order
 * walk made before the controls are read.
 */
#include "window_reading.hpp"

#include "win32/accessible_object.hpp"
#include "win32/accessible_roles.hpp"
#include "win32/control_ids.hpp"
#include "win32/text_conversion.hpp"

#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platewise::win32::testing {

namespace {

// Converts a BSTR returned by an accessibility call to UTF-8 and frees it, so the caller must not
// touch the BSTR afterwards. A null BSTR, which stands for no text, gives an empty string. The
// length comes from SysStringLen rather than a terminator.
std::string take_text(BSTR text) {
    if (!text)
        return {};
    std::string utf8 = to_utf8(std::wstring_view(text, SysStringLen(text)));
    SysFreeString(text);
    return utf8;
}

// A COM object released when it goes out of scope.
struct Released {
    // Owns one reference, taken over from the call that returned it; a null pointer releases
    // nothing.
    IAccessible* object;
    ~Released() {
        if (object)
            object->Release();
    }
};

} // namespace

// Sizes the buffer from GetWindowTextLengthW plus one for the terminator that GetWindowTextW
// writes. It then cuts the string to the count actually copied, so the result holds no trailing
// null even if the text got shorter between the two calls.
std::wstring text_of(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring class_of(HWND window) {
    wchar_t name[256] = {};
    // A class name longer than the buffer comes back cut to 255 characters plus the terminator.
    GetClassNameW(window, name, 256);
    return name;
}

// Each entry gives a kind, a window class, a style mask, the bits that must equal the style under
// that mask, and extended style bits that must all be present. The four Static kinds share one
// signature, so a Static control with SS_NOPREFIX and without SS_NOTIFY fits all four; a link also
// needs SS_NOTIFY. For example, the text box's mask ES_MULTILINE | ES_AUTOHSCROLL with value
// ES_AUTOHSCROLL means single-line with horizontal autoscroll. kinds_of reports kinds in this
// list's order.
const std::vector<ControlSignature>& control_signatures() {
    // The static controls of labels, code cells, description lines and legend markers are
    // alike; a link is one that tells its window of a click.
    static const std::vector<ControlSignature> signatures{
        {ControlKind::label, L"Static", SS_NOTIFY | SS_NOPREFIX, SS_NOPREFIX, 0},
        {ControlKind::code_cell, L"Static", SS_NOTIFY | SS_NOPREFIX, SS_NOPREFIX, 0},
        {ControlKind::description_line, L"Static", SS_NOTIFY | SS_NOPREFIX, SS_NOPREFIX, 0},
        {ControlKind::legend_marker, L"Static", SS_NOTIFY | SS_NOPREFIX, SS_NOPREFIX, 0},
        {ControlKind::link, L"Static", SS_NOTIFY | SS_NOPREFIX, SS_NOTIFY | SS_NOPREFIX, 0},
        {ControlKind::text_box, L"Edit", ES_MULTILINE | ES_AUTOHSCROLL, ES_AUTOHSCROLL,
         WS_EX_CLIENTEDGE},
        {ControlKind::command_button, L"Button", BS_TYPEMASK, BS_PUSHBUTTON, 0},
        {ControlKind::frame, L"Button", BS_TYPEMASK, BS_GROUPBOX, 0},
        {ControlKind::picture, L"PlatewisePictureBox", 0, 0, WS_EX_CLIENTEDGE},
    };
    return signatures;
}

// True when a signature of the kind matches. The class is compared case-insensitively
// (CompareStringOrdinal with TRUE), the style bits under the mask must equal the signature's, and
// every extended bit of the signature must be set. Extra extended bits are allowed, so an Edit
// with WS_EX_CLIENTEDGE plus another edge style still counts as a text box.
bool has_signature(HWND control, ControlKind kind) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_EXSTYLE));
    const std::wstring window_class = class_of(control);
    for (const ControlSignature& signature : control_signatures()) {
        if (signature.kind == kind &&
            CompareStringOrdinal(window_class.c_str(), -1, signature.window_class, -1, TRUE) ==
                CSTR_EQUAL &&
            (style & signature.style_mask) == signature.style &&
            (ex_style & signature.ex_style) == signature.ex_style)
            return true;
    }
    return false;
}

// Each kind appears at most once, because the list holds one signature per kind. A plain label
// yields label, code_cell, description_line and legend_marker, in that order.
std::vector<ControlKind> kinds_of(HWND control) {
    std::vector<ControlKind> kinds;
    for (const ControlSignature& signature : control_signatures()) {
        if (has_signature(control, signature.kind))
            kinds.push_back(signature.kind);
    }
    return kinds;
}

// Asks for the window's own client object (CHILDID_SELF), not a child element. If the object
// cannot be had, this throws with the HRESULT. Any property that fails, or comes back in another
// type, stays at its default in the reading.
AccessibleReading read_accessible(HWND window) {
    IAccessible* object = nullptr;
    const HRESULT found =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), accessible_interface,
                                   reinterpret_cast<void**>(&object));
    if (FAILED(found) || !object)
        throw std::runtime_error("no accessible object for the window: HRESULT " +
                                 std::to_string(static_cast<unsigned long>(found)));
    // Takes the reference that AccessibleObjectFromWindow handed over, so it is released on every
    // return or throw below.
    const Released release{object};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;

    AccessibleReading reading;
    VARIANT role{};
    // Only a numeric role is kept; any other variant type leaves role empty, which role_name shows
    // as "win32:none".
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
        reading.role = role.lVal;
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(self, &text)))
        reading.name = take_text(text);
    // Reset before each call, so a pointer that take_text has already freed is never mistaken for
    // the next result.
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &text)))
        reading.description = take_text(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(self, &text)))
        reading.value = take_text(text);
    return reading;
}

// Walks GetNextDlgTabItem from the first tab stop, because that walk wraps round to the start. It
// ends at the first window without WS_TABSTOP or at the first window seen twice. With stops A, B
// and C, the walk gives A, B, C; reaching A again ends it.
std::vector<HWND> tab_order(HWND window) {
    std::vector<HWND> order;
    const HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
    for (HWND stop = first; stop && (GetWindowLongPtrW(stop, GWL_STYLE) & WS_TABSTOP);
         stop = GetNextDlgTabItem(window, stop, FALSE)) {
        if (std::find(order.begin(), order.end(), stop) != order.end())
            break;
        order.push_back(stop);
    }
    return order;
}

namespace {

// A missing role gives "win32:none", a described role gives its described name, and any other role
// gives "win32:" and its number, for example "win32:42".
std::string role_name(const std::optional<long>& role) {
    if (!role)
        return "win32:none";
    if (const std::optional<AccessibleRole> described = described_role(*role))
        return std::string(accessible_role_name(*described));
    return "win32:" + std::to_string(*role);
}

// A linear search of menu_entry_ids; an id not listed there gives "win32:" and its decimal value.
std::string menu_entry_name(UINT id) {
    for (const MenuEntryId& entry : menu_entry_ids) {
        if (static_cast<UINT>(entry.id) == id)
            return std::string(entry.name);
    }
    return "win32:" + std::to_string(id);
}

// Depth-first: each entry is pushed before its submenu's entries, which go one level deeper. So a
// bar entry with one child gives (0, entry) and then (1, child). Entries that GetMenuItemInfoW
// cannot read are skipped, and separators get "-" as their caption.
void read_menu(HMENU menu, int level, std::vector<ShownMenuEntry>& entries) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        wchar_t caption[256] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
        item.dwTypeData = caption;
        // The limit matches the buffer, so a longer caption comes back cut to 255 characters plus
        // its terminator.
        item.cch = 256;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item))
            continue;
        const bool separator = (item.fType & MFT_SEPARATOR) != 0;
        entries.push_back({level, menu_entry_name(item.wID), separator ? "-" : to_utf8(caption)});
        if (item.hSubMenu)
            read_menu(item.hSubMenu, level + 1, entries);
    }
}

// A control's kind as its class and styles show it: the described kind when they fit it,
// else the first kind they fit, else the window class.
std::string kind_name(HWND control, ControlKind described) {
    const std::vector<ControlKind> kinds = kinds_of(control);
    // Static controls fit four kinds at once, so preferring the described kind matters. Without
    // it, a code cell would be named after the first match, which is label.
    if (std::find(kinds.begin(), kinds.end(), described) != kinds.end())
        return std::string(control_kind_name(described));
    if (!kinds.empty())
        return std::string(control_kind_name(kinds.front()));
    return "win32:" + to_utf8(class_of(control));
}

// Maps the screen rectangle's two corners into the window's client coordinates and returns origin,
// width and height. With the client origin at screen (100, 200), a control at (110, 230)-(210,
// 250) gives {10, 30, 100, 20}. A control scrolled off the top-left gets negative coordinates.
ScreenRect box_on_client_area(HWND control, HWND window) {
    RECT box{};
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

} // namespace

ShownWindow read_shown_window(HWND window, const WindowDescription& described) {
    ShownWindow shown;
    const std::wstring window_class = class_of(window);
    const std::wstring prefix = L"Platewise";
    // A class named "Platewise" plus a suffix is shown as the suffix alone; any other class is
    // kept whole.
    shown.name = to_utf8(window_class.starts_with(prefix) ? window_class.substr(prefix.size())
                                                          : window_class);
    shown.title = to_utf8(text_of(window));
    RECT client{};
    GetClientRect(window, &client);
    shown.client_width = client.right;
    shown.client_height = client.bottom;
    shown.role = role_name(read_accessible(window).role);
    if (const HMENU bar = GetMenu(window))
        read_menu(bar, 0, shown.menu_bar);

    // Read once for all controls; positions below are 1-based, and 0 means the control is not a
    // tab stop.
    const std::vector<HWND> stops = tab_order(window);
    for (const ControlDescription& control : described.controls) {
        const HWND found = GetDlgItem(window, control_id(control.name));
        ShownControl item;
        item.name = std::string(control.name);
        // A described control with no window gets only its name and the kind "win32:missing", so
        // the remaining controls are still read.
        if (!found) {
            item.kind = "win32:missing";
            shown.controls.push_back(std::move(item));
            continue;
        }
        item.kind = kind_name(found, control.kind);
        item.box = box_on_client_area(found, window);
        item.caption = to_utf8(text_of(found));
        const auto stop = std::find(stops.begin(), stops.end(), found);
        // The third stop in the walk gets 3; a control outside the walk gets 0.
        item.tab_position = stop == stops.end() ? 0 : static_cast<int>(stop - stops.begin()) + 1;
        // Throws if a control has no accessible object, which ends the whole reading.
        const AccessibleReading reading = read_accessible(found);
        item.role = role_name(reading.role);
        item.accessible_name = reading.name;
        item.accessible_description = reading.description;
        shown.controls.push_back(std::move(item));
    }
    return shown;
}

} // namespace platewise::win32::testing
