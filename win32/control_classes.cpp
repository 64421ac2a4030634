#include "win32/control_classes.hpp"

#include "win32/link_control.hpp"
#include "win32/picture_box.hpp"
#include "win32/program_resource.hpp"

#include <array>
#include <stdexcept>

namespace platewise::win32 {

namespace {

void take_any_length(HWND text_box, const ControlDescription&) {
    SendMessageW(text_box, EM_SETLIMITTEXT, no_length_limit, 0);
}

void show_photograph(HWND picture, const ControlDescription& control) {
    if (control.resource)
        SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(load_photo(*control.resource)));
}

void act_as_link(HWND link, const ControlDescription& control) {
    make_link(link, control.focus_mark);
}

// Every caption shows "&" as typed (SS_NOPREFIX); a label that does not wrap is cut at its
// right edge (SS_LEFTNOWORDWRAP), one that wraps breaks at word boundaries (SS_LEFT).
constexpr DWORD caption = SS_NOPREFIX;

constexpr std::array<ControlClass, 9> control_classes{{
    {ControlKind::label, L"STATIC", caption, SS_LEFTNOWORDWRAP, 0, nullptr, nullptr},
    {ControlKind::code_cell, L"STATIC", caption, SS_LEFTNOWORDWRAP, 0, nullptr, nullptr},
    {ControlKind::description_line, L"STATIC", caption, SS_LEFTNOWORDWRAP, 0, nullptr, nullptr},
    {ControlKind::legend_marker, L"STATIC", caption, SS_LEFTNOWORDWRAP, 0, nullptr, nullptr},
    {ControlKind::text_box, L"EDIT", ES_LEFT | ES_AUTOHSCROLL, 0, WS_EX_CLIENTEDGE, nullptr,
     take_any_length},
    {ControlKind::command_button, L"BUTTON", BS_PUSHBUTTON, 0, 0, nullptr, nullptr},
    {ControlKind::frame, L"BUTTON", BS_GROUPBOX, 0, 0, nullptr, nullptr},
    // A photograph in a sunken border, drawn over by no sibling that lies under it.
    {ControlKind::picture, picture_box_class, WS_CLIPSIBLINGS, 0, WS_EX_CLIENTEDGE,
     register_picture_box_class, show_photograph},
    // A label that tells its window of a click.
    {ControlKind::link, L"STATIC", caption | SS_NOTIFY, SS_LEFTNOWORDWRAP, 0, nullptr, act_as_link},
}};

} // namespace

const ControlClass& control_class(ControlKind kind) {
    for (const ControlClass& row : control_classes) {
        if (row.kind == kind)
            return row;
    }
    throw std::invalid_argument("no window class for this kind of control");
}

DWORD control_style(const ControlDescription& control) {
    const ControlClass& row = control_class(control.kind);
    DWORD style = WS_CHILD | WS_VISIBLE | row.style;
    if (control.tab_stop)
        style |= WS_TABSTOP;
    if (!control.word_wrap)
        style |= row.single_line;
    return style;
}

} // namespace platewise::win32
