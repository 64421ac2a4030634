/*
 * Answers screen readers' WM_GETOBJECT with a COM object that wraps Windows' standard accessible
 * object for a window and replaces a few of its answers. describe_to_screen_readers subclasses a
 * control: it records the old window procedure in a static map keyed by HWND and installs
 * described_control_procedure. That procedure answers WM_GETOBJECT through answer_with or
 * answer_accessible_object and passes every message to the old procedure, except a WM_GETOBJECT it
 * has answered. On WM_NCDESTROY it restores the old procedure and drops the entry.
 * set_reading_neighbours and set_announced_text only change entries already in the map. The oleacc
 * and COM functions are resolved once, by libraries(), which also sets the flag that
 * asked_by_screen_reader reports.
 */
#include "win32/accessible_object.hpp"

#include "win32/accessible_roles.hpp"
#include "win32/system_error.hpp"
#include "win32/system_library.hpp"
#include "win32/text_conversion.hpp"

#include <objbase.h>
#include <oleacc.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platewise::win32 {

namespace {

// The functions of COM and Active Accessibility that the objects need, loaded on first use.
struct AccessibilityLibraries {
    // Each function is looked up by name in its DLL when the single instance of this struct is
    // built.
    decltype(&CreateStdAccessibleObject) create_standard_object =
        system_function<decltype(&CreateStdAccessibleObject)>(L"oleacc.dll",
                                                              "CreateStdAccessibleObject");
    decltype(&LresultFromObject) lresult_from_object =
        system_function<decltype(&LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
    decltype(&SysAllocStringLen) allocate_string =
        system_function<decltype(&SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
    decltype(&AccessibleObjectFromWindow) object_from_window =
        system_function<decltype(&AccessibleObjectFromWindow)>(L"oleacc.dll",
                                                               "AccessibleObjectFromWindow");

    AccessibilityLibraries() {
        // The object is handed over through COM: this thread joins a single-threaded
        // apartment for the rest of the run (a thread already in one stays there).
        const auto initialize =
            system_function<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        (void)initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    }
};

// Set on every call to libraries(), so it becomes true at the first question and then stays true.
bool libraries_loaded = false;

// A function-local static is built once, on the first call. If its constructor throws, it stays
// unbuilt, the flag below is not set, and the next call tries again.
const AccessibilityLibraries& libraries() {
    static const AccessibilityLibraries loaded;
    libraries_loaded = true;
    return loaded;
}

// Only a 4-byte integer equal to CHILDID_SELF names the object itself; any other type or number
// names a child element, which the callers leave to the standard object.
bool is_self(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Empty text gives S_FALSE and a null string, so the screen reader is told there is none.
// Otherwise the text is copied into a new BSTR, which the caller frees; E_OUTOFMEMORY is returned
// when that allocation gives null.
HRESULT text_answer(std::wstring_view text, BSTR* answer) {
    if (!answer)
        return E_POINTER;
    *answer = nullptr;
    if (text.empty())
        return S_FALSE;
    *answer = libraries().allocate_string(text.data(), static_cast<UINT>(text.size()));
    return *answer ? S_OK : E_OUTOFMEMORY;
}

// The buffer is one longer than the reported length to leave room for the terminator, then trimmed
// to the count actually copied. For example, text "Dish" gives length 4, a buffer of 5, 4
// characters copied, and the string "Dish".
std::wstring own_text(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Declared ahead because get_accValue uses it, while its body needs described_controls, which is
// defined further down.
const std::wstring* announced_text(HWND window);

struct ReadingNeighbours {
    HWND previous;
    HWND next;
};

// Windows' standard object for the window, with the role, name, description and value of
// the window's description in place of its own.
// IID_IOleWindow, spelt out as accessible_interface is.
constexpr GUID window_interface{
    0x00000114, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Works in one of two modes. With neighbours, it is a control's window object and changes only
// NAVDIR_NEXT and NAVDIR_PREVIOUS navigation. Without them, it replaces the name, description,
// role, value and child list of the object itself. It starts with one reference, owned by its
// creator.
class DescribedObject final : public IAccessible, public IOleWindow {
public:
    // `neighbours`: the objects before and after this one in the reading order, for a
    // control's window object, which otherwise keeps everything of Windows' own.
    DescribedObject(HWND window, const AccessibleFacts& facts, IAccessible* standard,
                    std::optional<ReadingNeighbours> neighbours = std::nullopt)
        : window_(window), facts_(facts), children_(facts.children.begin(), facts.children.end()),
          neighbours_(neighbours), standard_(standard) {
        // The object may outlive the window that told it its children.
        facts_.children = {};
    }
    // Copying is deleted because the destructor releases standard_, and a copy would release it a
    // second time.
    DescribedObject(const DescribedObject&) = delete;
    DescribedObject& operator=(const DescribedObject&) = delete;

    // IUnknown: the object is an IAccessible, and the IOleWindow of its window.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        // The out pointer is cleared before any failure is returned; each success adds one
        // reference, which the caller must release.
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) ||
            IsEqualIID(id, accessible_interface)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // The IOleWindow pointer shares this object's reference count but differs in address from
        // the IAccessible pointer, because the class inherits from both.
        if (IsEqualIID(id, window_interface)) {
            *object = static_cast<IOleWindow*>(this);
            AddRef();
            return S_OK;
        }
        return E_NOINTERFACE;
    }

    // IOleWindow: the window the object is of, as WindowFromAccessibleObject asks.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (!window)
            return E_POINTER;
        *window = window_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is taken from InterlockedDecrement's result rather than read from references_
        // again, because after delete this the member no longer exists.
        const auto left = static_cast<ULONG>(InterlockedDecrement(&references_));
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch, as the standard object.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // standard_ stays valid for the object's whole life: the constructor takes over the
        // caller's reference, and only the destructor releases it.
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong_argument) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                                 wrong_argument);
    }

    // What the description says.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // A neighbours-only object, or a question about a child element, gets Windows' answer. For
        // the object itself, an empty name in the facts falls back to the window's current text,
        // read at each call.
        if (neighbours_ || !is_self(child))
            return standard_->get_accName(child, name);
        return text_answer(facts_.name.empty() ? own_text(window_) : to_wide(facts_.name), name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (neighbours_ || !is_self(child))
            return standard_->get_accDescription(child, description);
        return text_answer(to_wide(facts_.description), description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (neighbours_ || !is_self(child))
            return standard_->get_accRole(child, role);
        if (!role)
            return E_POINTER;
        role->vt = VT_I4;
        // A role missing from the role table comes back as ROLE_SYSTEM_CLIENT.
        role->lVal = system_role(facts_.role);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        // Text set through set_announced_text takes precedence over the window's own text; a
        // control with neither leaves the value to the standard object.
        if (!neighbours_ && is_self(child)) {
            if (const std::wstring* announced = announced_text(window_))
                return text_answer(*announced, value);
            if (facts_.text_is_value)
                return text_answer(own_text(window_), value);
        }
        return standard_->get_accValue(child, value);
    }

    // The child windows in the described order, each as Windows' object for the window.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        // With no described children, the count and child lookups are the standard object's. With
        // them, children are numbered from 1 in the described order: three children give a count
        // of 3, and child 2 is children_[1].
        if (children_.empty())
            return standard_->get_accChildCount(count);
        if (!count)
            return E_POINTER;
        *count = static_cast<long>(children_.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (children_.empty())
            return standard_->get_accChild(child, object);
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // Rejects ids outside 1 to size, as well as windows destroyed since the list was given,
        // instead of passing a dead handle to Windows.
        if (child.vt != VT_I4 || child.lVal < 1 ||
            static_cast<std::size_t>(child.lVal) > children_.size())
            return E_INVALIDARG;
        const HWND window = children_[static_cast<std::size_t>(child.lVal) - 1];
        if (!IsWindow(window))
            return E_INVALIDARG;
        // The object is requested through the child's own WM_GETOBJECT for OBJID_WINDOW, so a
        // described child that has neighbours answers with its own wrapper.
        return libraries().object_from_window(window, static_cast<DWORD>(OBJID_WINDOW),
                                              IID_IDispatch, reinterpret_cast<void**>(object));
    }

    // Everything else, as the standard object.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return standard_->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return standard_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    // Next and previous in the reading order, rather than in the z-order.
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        // Only next and previous from the object itself follow the reading order; other
        // directions, and starts at a child element, keep Windows' z-order answers.
        if (!neighbours_ || !is_self(start) ||
            (direction != NAVDIR_NEXT && direction != NAVDIR_PREVIOUS))
            return standard_->accNavigate(direction, start, end);
        if (!end)
            return E_POINTER;
        // Emptied first, so that every S_FALSE return leaves no stale pointer. S_FALSE means there
        // is nothing that way: the end of the order, a destroyed neighbour, or a neighbour that
        // gives no object.
        end->vt = VT_EMPTY;
        const HWND target = direction == NAVDIR_NEXT ? neighbours_->next : neighbours_->previous;
        IDispatch* object = nullptr;
        if (!target || !IsWindow(target) ||
            FAILED(libraries().object_from_window(target, static_cast<DWORD>(OBJID_WINDOW),
                                                  IID_IDispatch,
                                                  reinterpret_cast<void**>(&object))) ||
            !object)
            return S_FALSE;
        end->vt = VT_DISPATCH;
        // The reference that object_from_window added passes to the caller inside the VARIANT.
        end->pdispVal = object;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Private, so that the object ends only through Release; it drops the one reference to the
    // standard object that the constructor took over.
    ~DescribedObject() { standard_->Release(); }

    LONG references_ = 1;
    HWND window_;
    // The name and description are views into the constant descriptions; the children span is
    // emptied in the constructor after being copied into children_.
    AccessibleFacts facts_;
    std::vector<HWND> children_;
    std::optional<ReadingNeighbours> neighbours_;
    IAccessible* standard_;
};

// The described controls of the program and the window procedures they had before, on the
// one thread that has windows. Kept here rather than in window properties: under Wine a
// property is a round trip to its server, on every message of every control.
struct DescribedControl {
    // procedure is the window procedure that was replaced, called for every message this module
    // does not answer; control always points to a constant description.
    WNDPROC procedure;
    const ControlDescription* control;
    // Empty means nothing has been announced, and get_accValue then falls back to the window's
    // text or the standard object.
    std::wstring announced;
    std::optional<ReadingNeighbours> neighbours;
};

// The answer to WM_GETOBJECT for the object `object_id` of a window: Windows' standard
// object for it, wrapped.
std::optional<LRESULT> answer_with(HWND window, WPARAM wparam, LONG object_id,
                                   const AccessibleFacts& facts,
                                   std::optional<ReadingNeighbours> neighbours) noexcept {
    // object_id is OBJID_CLIENT or OBJID_WINDOW, the only values its callers pass.
    try {
        const AccessibilityLibraries& loaded = libraries();
        IAccessible* standard = nullptr;
        if (FAILED(loaded.create_standard_object(window, object_id, accessible_interface,
                                                 reinterpret_cast<void**>(&standard))) ||
            !standard)
            return std::nullopt;
        // The object starts with one reference. lresult_from_object takes a reference of its own,
        // so the Release below leaves the object alive only through that reference, or frees it
        // when the call fails.
        auto* object = new DescribedObject(window, facts, standard, neighbours);
        const LRESULT answer = loaded.lresult_from_object(accessible_interface, wparam,
                                                          static_cast<IAccessible*>(object));
        object->Release();
        // A failure is a COM error code, negative.
        if (answer < 0)
            return std::nullopt;
        return answer;
    } catch (...) {
        // No screen reader's question ends the program: the window answers by itself.
        return std::nullopt;
    }
}

// A function-local static map, built on first use, with no lock around it.
std::unordered_map<HWND, DescribedControl>& described_controls() {
    static std::unordered_map<HWND, DescribedControl> controls;
    return controls;
}

// Returns null both for a window not in the map and for one whose announced text is empty, so
// get_accValue treats the two cases alike.
const std::wstring* announced_text(HWND window) {
    const auto& controls = described_controls();
    const auto found = controls.find(window);
    if (found == controls.end() || found->second.announced.empty())
        return nullptr;
    return &found->second.announced;
}

LRESULT CALLBACK described_control_procedure(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
    auto& controls = described_controls();
    const auto found = controls.find(window);
    // A window with no entry has no old procedure to call, so it gets DefWindowProcW.
    if (found == controls.end())
        return DefWindowProcW(window, message, wparam, lparam);
    // Both values are copied first because the erase at WM_NCDESTROY invalidates found, and the
    // CallWindowProcW at the end still needs the procedure.
    const WNDPROC procedure = found->second.procedure;
    const ControlDescription* control = found->second.control;
    if (message == WM_GETOBJECT) {
        const auto neighbours = found->second.neighbours;
        // lparam is narrowed to LONG because the object ids are negative 32-bit numbers carried in
        // a wider LPARAM. A control with neighbours answers its window object with empty facts,
        // and everything else goes to answer_accessible_object, which answers only OBJID_CLIENT. A
        // nullopt from either falls through to the old procedure.
        if (static_cast<LONG>(lparam) == OBJID_WINDOW && neighbours) {
            if (const auto answer =
                    answer_with(window, wparam, OBJID_WINDOW, AccessibleFacts{}, neighbours))
                return *answer;
        } else if (const auto answer = answer_accessible_object(window, wparam, lparam,
                                                                accessible_facts(*control))) {
            return *answer;
        }
    } else if (message == WM_NCDESTROY) {
        // The old procedure is restored and the entry erased before WM_NCDESTROY is passed on, so
        // a later window that reuses the handle finds no stale entry.
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
        controls.erase(found);
    }
    return CallWindowProcW(procedure, window, message, wparam, lparam);
}

} // namespace

void describe_to_screen_readers(HWND window, const ControlDescription& control) {
    auto& controls = described_controls();
    // The entry goes in before the procedure is swapped, so the new procedure finds the window in
    // the map; an existing entry for the same handle is overwritten.
    controls[window] = {nullptr, &control, {}, std::nullopt};
    // SetWindowLongPtrW returns zero both on failure and for a previous value of zero, so the last
    // error is cleared first and checked afterwards. On failure, the entry is removed and the
    // error is thrown.
    SetLastError(0);
    const LONG_PTR procedure = SetWindowLongPtrW(
        window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(described_control_procedure));
    if (procedure == 0 && GetLastError() != 0) {
        controls.erase(window);
        throw_last_error("SetWindowLongPtrW");
    }
    controls[window].procedure = reinterpret_cast<WNDPROC>(procedure);
}

// Does nothing for a window that was never described; previous or next may be null at the ends of
// the order.
void set_reading_neighbours(HWND window, HWND previous, HWND next) {
    auto& controls = described_controls();
    if (const auto found = controls.find(window); found != controls.end())
        found->second.neighbours = ReadingNeighbours{previous, next};
}

// True once libraries() has finished on some call, even if the question that triggered it went on
// to fail.
bool asked_by_screen_reader() {
    return libraries_loaded;
}

void set_announced_text(HWND window, std::wstring text) {
    auto& controls = described_controls();
    if (const auto found = controls.find(window); found != controls.end())
        found->second.announced = std::move(text);
}

// text_is_value is set only for code cells; children stay empty, so controls keep Windows' child
// order.
AccessibleFacts accessible_facts(const ControlDescription& control) {
    return {control.accessible.role,
            control.accessible.name,
            control.accessible.description,
            control.kind == ControlKind::code_cell,
            {}};
}

// A window's name is its title, and it has no description.
AccessibleFacts accessible_facts(const WindowDescription& window) {
    return {window.role, window.title, {}, false, {}};
}

std::optional<LRESULT> answer_accessible_object(HWND window, WPARAM wparam, LPARAM lparam,
                                                const AccessibleFacts& facts) noexcept {
    // Any object other than the client object is left to the window's own handling.
    if (static_cast<LONG>(lparam) != OBJID_CLIENT)
        return std::nullopt;
    return answer_with(window, wparam, OBJID_CLIENT, facts, std::nullopt);
}

} // namespace platewise::win32
