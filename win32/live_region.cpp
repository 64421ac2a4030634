#include "win32/live_region.hpp"

#include "win32/accessible_object.hpp"
#include "win32/system_library.hpp"
#include "win32/text_conversion.hpp"

#include <objbase.h>
#include <oleacc.h>

namespace platewise::win32 {

namespace {

// The identifiers of Active Accessibility's annotation service and of UI Automation's live
// setting, spelt out for the same reason as accessible_interface.
constexpr GUID annotation_service_class{
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID annotation_service_interface{
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID live_setting_property{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long polite_live_setting = 1;

// UI Automation's notification (NotificationKind_ActionCompleted, processed as
// NotificationProcessing_MostRecent): a lookup's result replaces the one before it.
constexpr int action_completed = 2;
constexpr int most_recent = 3;
// The provider is an IRawElementProviderSimple, used here only through IUnknown: MinGW's UI
// Automation header does not compile as C++.
using RaiseNotification = HRESULT(WINAPI*)(IUnknown* provider, int kind, int processing, BSTR text,
                                           BSTR activity);
using HostProviderFromWindow = HRESULT(WINAPI*)(HWND, IUnknown** provider);

// Marks the control's object as a polite live region, through the annotation service that
// UI Automation reads the properties of Active Accessibility's objects from.
void mark_as_live_region(HWND control) {
    static const auto create_instance = [] {
        // The service is a COM object: this thread joins a single-threaded apartment for the
        // rest of the run, as for the accessible objects.
        const auto initialize =
            system_function<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        (void)initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        return system_function<decltype(&CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    }();
    IAccPropServices* service = nullptr;
    if (FAILED(create_instance(annotation_service_class, nullptr, CLSCTX_INPROC_SERVER,
                               annotation_service_interface, reinterpret_cast<void**>(&service))) ||
        !service)
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = polite_live_setting;
    (void)service->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                               live_setting_property, polite);
    service->Release();
}

// Hands the text to UI Automation's notification where Windows has it.
void raise_notification(HWND control, const std::wstring& text) {
    static const auto raise = function_cast<RaiseNotification>(
        optional_system_function(L"uiautomationcore.dll", "UiaRaiseNotificationEvent"));
    static const auto host_provider = function_cast<HostProviderFromWindow>(
        optional_system_function(L"uiautomationcore.dll", "UiaHostProviderFromHwnd"));
    static const auto allocate_string = function_cast<decltype(&SysAllocString)>(
        optional_system_function(L"oleaut32.dll", "SysAllocString"));
    static const auto free_string = function_cast<decltype(&SysFreeString)>(
        optional_system_function(L"oleaut32.dll", "SysFreeString"));
    if (!raise || !host_provider || !allocate_string || !free_string)
        return;
    IUnknown* provider = nullptr;
    if (FAILED(host_provider(control, &provider)) || !provider)
        return;
    const BSTR shown = allocate_string(text.c_str());
    const BSTR activity = allocate_string(L"Platewise.Result");
    if (shown && activity)
        (void)raise(provider, action_completed, most_recent, shown, activity);
    free_string(shown);
    free_string(activity);
    provider->Release();
}

// A screen reader that runs says so to Windows (NVDA, Narrator and JAWS do), or has already
// asked for the program's objects.
bool screen_reader_listens() {
    BOOL running = FALSE;
    return asked_by_screen_reader() ||
           (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running);
}

} // namespace

void announce_in_live_region(HWND control, std::string_view utf8_text) {
    const std::wstring text = to_wide(utf8_text);
    set_announced_text(control, text);
    // The event costs nothing when no one listens; the live setting and the notification
    // load COM, Active Accessibility and UI Automation, which a run that no screen reader
    // looks at does without.
    const bool listened = screen_reader_listens();
    if (listened) {
        try {
            mark_as_live_region(control);
        } catch (...) {
            // Without COM's libraries the event still goes out.
        }
    }
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
    if (listened)
        raise_notification(control, text);
}

} // namespace platewise::win32
