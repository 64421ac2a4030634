#!/usr/bin/env bash
# The Windows installer's round trip under Wine: makes the installer with CPack, installs it
# silently into a folder of the test prefix, checks the program, its Start menu entry and
# its Add/Remove Programs entry, starts the installed program and closes its main window,
# then uninstalls silently and checks that everything the installer added is gone again.
#
#   installer_round_trip.sh WINE_RUN WINE_STATE_DIR CPACK_CONFIG CLOSE_WINDOW_EXE WORK_DIR
set -euo pipefail

wine_run=$1 state=$2 cpack_config=$3 close_window=$4 work=$5
main_window_title="Platewise (For 1990-1996 Cars)"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Platewise'
vendor_key='HKLM\Software\Platewise Team'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
run() { "$wine_run" "$state" "$@"; }

rm -rf "$work"
mkdir -p "$work"
cpack -G NSIS64 --config "$cpack_config" -B "$work" >"$work/cpack.log"
installer=$(find "$work" -maxdepth 1 -name '*.exe')
[ -f "$installer" ] || fail "CPack made no installer (see $work/cpack.log)"

run --start
drive_c=$state/prefix/drive_c
# NSIS takes /D= unquoted, and Wine quotes an argument with a blank: no blank in the folder.
# Directly on C:, so that the installer makes no parent folder that it would leave behind.
install_dir='C:\PlatewiseInstallerTest'
installed=$drive_c/PlatewiseInstallerTest
start_menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Platewise

# Everything on drive C: but Wine's temporary folders, before and after.
files_on_drive_c() {
    find "$drive_c" \( -iname temp -o -iname 'Temporary Internet Files' \) -prune -o -print |
        sed "s|^$drive_c||" | sort
}
files_on_drive_c >"$work/before.txt"

echo "Installing $installer"
run "$installer" /S "/D=$install_dir"
[ -f "$installed/platewise.exe" ] || fail "platewise.exe not installed in $installed"
[ -f "$installed/Uninstall.exe" ] || fail "no uninstaller in $installed"
[ -f "$start_menu/Platewise.lnk" ] || fail "no Start menu entry in $start_menu"
run reg query "$uninstall_key" >"$work/uninstall-key.txt" || fail "no $uninstall_key"
for value in "DisplayName REG_SZ Platewise" "DisplayVersion REG_SZ 2.3.0" \
    "Publisher REG_SZ Platewise Team" "DisplayIcon REG_SZ $install_dir\\platewise.exe" \
    "UninstallString REG_SZ \"$install_dir\\Uninstall.exe\""; do
    tr -s ' \t\r' '   ' <"$work/uninstall-key.txt" | grep -qF " $value" ||
        fail "$uninstall_key lacks \"$value\""
done

echo "Starting the installed program and closing its main window"
closed=0
for attempt in 1 2; do
    run "$install_dir\\platewise.exe" &
    program=$!
    if run "$close_window" "$main_window_title" "$install_dir\\platewise.exe" 60; then
        closed=1
        break
    fi
    # A program still running without its window is a failure. One that already ended
    # without ever showing it (it could not reach the display) is started once more.
    kill -0 "$program" 2>/dev/null && fail "could not close the installed program"
    wait "$program" || echo "The installed program ended early with exit code $? (attempt $attempt)"
done
[ "$closed" = 1 ] || fail "could not close the installed program"
wait "$program" || fail "the installed program ended with exit code $?"

echo "Uninstalling"
run "$install_dir\\Uninstall.exe" /S
# The uninstaller runs on from a copy of itself in the temporary folder: wait for it.
for _ in $(seq 120); do
    if [ ! -e "$installed" ] && [ ! -e "$start_menu" ] &&
        ! run reg query "$uninstall_key" >/dev/null 2>&1; then
        break
    fi
    sleep 0.5
done
[ ! -e "$installed" ] || fail "left behind: $(find "$installed")"
[ ! -e "$start_menu" ] || fail "left behind: $(find "$start_menu")"
! run reg query "$uninstall_key" >/dev/null 2>&1 || fail "left behind: $uninstall_key"
! run reg query "$vendor_key" >/dev/null 2>&1 || fail "left behind: $vendor_key"
files_on_drive_c >"$work/after.txt"
diff -u "$work/before.txt" "$work/after.txt" || fail "the files on drive C: differ"
echo "Installed, started, closed and uninstalled; nothing left behind"
