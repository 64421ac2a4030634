#!/usr/bin/env bash
# The Windows installer's round trips under Wine, silently as winget and administrators run
# it, each ending with nothing left behind on drive C: or in the registry:
#  - for the current user (the default): installed under %LOCALAPPDATA%\Programs with its
#    Add/Remove Programs entry under HKCU (every value read back with its type) and its
#    Start menu shortcut in the user's own Start menu; the installed program started and
#    closed; installed again over itself (an upgrade in place); installed again into
#    another folder, which removes the first one completely; uninstalled with the entry's
#    QuietUninstallString;
#  - for every user (/AllUsers): under Program Files, the entry under HKLM and the shortcut
#    in the common Start menu; uninstalled the same way.
#
#  - when a signing certificate is configured, the Authenticode signatures of the installer,
#    the installed programs and the uninstaller, checked by osslsigncode against it.
#
#   installer_round_trip.sh WINE_RUN WINE_STATE_DIR INSTALLER CLOSE_WINDOW_EXE WORK_DIR
#                           SIGN_SCRIPT SIGN_SETTINGS
set -euo pipefail

wine_run=$1 state=$2 installer=$3 close_window=$4 work=$5 sign=$6 sign_settings=$7
main_window_title="Platewise (For 1990-1996 Cars)"
entry='Software\Microsoft\Windows\CurrentVersion\Uninstall\Platewise'
version=2.3.0

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
run() { "$wine_run" "$state" "$@"; }

[ -f "$installer" ] || fail "no installer $installer"
rm -rf "$work"
mkdir -p "$work"

run --start
drive_c=$state/prefix/drive_c
user=${USER:-$(id -un)}
user_programs="C:\\users\\$user\\AppData\\Local\\Programs"
user_start_menu="$drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
common_start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"

# A Windows path of the prefix as a path of this machine.
unix_path() {
    local path=${1//\\//}
    echo "$drive_c/${path#C:/}"
}

# Everything on drive C: but Wine's temporary folders, and the user's Programs folder, which
# Windows keeps once made (an installer for the current user makes it when it is missing).
files_on_drive_c() {
    find "$drive_c" \( -iname temp -o -iname 'Temporary Internet Files' \) -prune -o -print |
        sed "s|^$drive_c||" | grep -vx "/users/$user/AppData/Local/Programs" | sort
}

# Reads the Add/Remove Programs entry of ROOT (HKCU or HKLM) into $work/entry.txt as lines
# "NAME TYPE VALUE"; fails when there is none.
read_entry() {
    run reg query "$1\\$entry" >"$work/entry.raw" || fail "no entry $1\\$entry"
    tr -d '\r' <"$work/entry.raw" | sed -n 's/^    \([^ ]*\)    \(REG_[A-Z]*\)    \(.*\)$/\1 \2 \3/p' \
        >"$work/entry.txt"
}
entry_value() { sed -n "s/^$1 [A-Z_]* //p" "$work/entry.txt"; }

# Checks ROOT's entry for an installation in FOLDER (a Windows path).
check_entry() {
    local root=$1 folder=$2 line
    read_entry "$root"
    for line in "DisplayName REG_SZ Platewise" \
        "DisplayVersion REG_SZ $version" \
        "Publisher REG_SZ Platewise Team" \
        "DisplayIcon REG_SZ $folder\\platewise.exe" \
        "InstallLocation REG_SZ $folder" \
        "UninstallString REG_SZ \"$folder\\Uninstall.exe\"" \
        "QuietUninstallString REG_SZ \"$folder\\Uninstall.exe\" /S" \
        "URLInfoAbout REG_SZ https://platewise.example.org/" \
        "HelpLink REG_SZ https://github.com/platewise/platewise/issues" \
        "NoModify REG_DWORD 0x1" \
        "NoRepair REG_DWORD 0x1"; do
        grep -qxF "$line" "$work/entry.txt" || {
            cat "$work/entry.txt" >&2
            fail "$root's entry lacks \"$line\""
        }
    done
    # EstimatedSize: the folder's size in KiB, as Windows counts it.
    local size kib
    size=$(sed -n 's/^EstimatedSize REG_DWORD //p' "$work/entry.txt")
    [ -n "$size" ] || fail "$root's entry has no EstimatedSize as a DWORD"
    kib=$(du -sk --apparent-size "$(unix_path "$folder")" | cut -f1)
    [ $((size)) -gt 0 ] && [ $((size)) -ge $((kib * 9 / 10)) ] && [ $((size)) -le $((kib * 11 / 10 + 8)) ] ||
        fail "EstimatedSize $((size)) KiB, but the folder holds $kib KiB"
}

check_installed() {
    local root=$1 folder=$2 start_menu=$3 other_root=$4
    local files
    files=$(cd "$(unix_path "$folder")" && find . -type f | sort | tr '\n' ' ')
    [ "$files" = "./LICENSE.txt ./Uninstall.exe ./platewise-decode.exe ./platewise.exe " ] ||
        fail "installed in $folder: $files"
    check_entry "$root" "$folder"
    ! run reg query "$other_root\\$entry" >/dev/null 2>&1 || fail "an entry under $other_root too"
    [ -f "$start_menu/Platewise.lnk" ] || fail "no shortcut in $start_menu"
    local shortcuts
    shortcuts=$( (find "$user_start_menu" "$common_start_menu" -iname '*platewise*' 2>/dev/null || true) | wc -l)
    [ "$shortcuts" = 1 ] || fail "$shortcuts Start menu entries named Platewise, not one"
}

# Waits until the uninstaller (which runs on from a copy of itself) has removed FOLDER and
# ROOT's entry, then compares drive C: with before.txt.
check_removed() {
    local root=$1 folder=$2
    for _ in $(seq 120); do
        if [ ! -e "$(unix_path "$folder")" ] && ! run reg query "$root\\$entry" >/dev/null 2>&1; then
            break
        fi
        sleep 0.5
    done
    [ ! -e "$(unix_path "$folder")" ] || fail "left behind: $(find "$(unix_path "$folder")")"
    ! run reg query "$root\\$entry" >/dev/null 2>&1 || fail "left behind: $root\\$entry"
    ! run reg query "$root\\Software\\Platewise Team" >/dev/null 2>&1 ||
        fail "left behind: $root\\Software\\Platewise Team"
    files_on_drive_c >"$work/after.txt"
    diff -u "$work/before.txt" "$work/after.txt" || fail "the files on drive C: differ"
}

# Uninstalls with ROOT's QuietUninstallString, as winget and scripts do.
uninstall() {
    local root=$1 quiet
    read_entry "$root"
    quiet=$(entry_value QuietUninstallString)
    [[ $quiet =~ ^\"(.*)\"\ /S$ ]] || fail "QuietUninstallString \"$quiet\""
    echo "Uninstalling: $quiet"
    run "${BASH_REMATCH[1]}" /S
}

files_on_drive_c >"$work/before.txt"

echo "Installing for the current user: $installer /S"
run "$installer" /S || fail "the installer ended with exit code $?"
per_user="$user_programs\\Platewise"
check_installed HKCU "$per_user" "$user_start_menu" HKLM
cp "$work/entry.txt" "$work/first-entry.txt"

# Signed as configured: all or nothing.
signed=0
for file in "$installer" "$(unix_path "$per_user")"/{platewise.exe,platewise-decode.exe,Uninstall.exe}; do
    if "$sign" "$sign_settings" --verify "$file" >"$work/verify.log" 2>&1; then
        echo "Signature verified: $file"
        signed=1
    else
        status=$?
        [ "$status" = 2 ] || { cat "$work/verify.log" >&2; fail "bad or missing signature: $file"; }
        [ "$signed" = 0 ] || fail "unsigned: $file"
    fi
done
[ "$signed" = 1 ] || echo "No signing certificate configured: the files are unsigned"

echo "Starting the installed program and closing its main window"
closed=0
for attempt in 1 2; do
    run "$per_user\\platewise.exe" &
    program=$!
    if run "$close_window" "$main_window_title" "$per_user\\platewise.exe" 60; then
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

echo "Installing again over it, with /CurrentUser as winget asks"
run "$installer" /S /CurrentUser || fail "the installer ended with exit code $?"
check_installed HKCU "$per_user" "$user_start_menu" HKLM
diff -u "$work/first-entry.txt" "$work/entry.txt" || fail "the entry changed on the upgrade"

moved='C:\PlatewiseMoved'
echo "Installing again into $moved"
run "$installer" /S "/D=$moved" || fail "the installer ended with exit code $?"
[ ! -e "$(unix_path "$per_user")" ] || fail "the earlier folder stays: $(find "$(unix_path "$per_user")")"
check_installed HKCU "$moved" "$user_start_menu" HKLM
uninstall HKCU
check_removed HKCU "$moved"

echo "Installing for every user: $installer /S /AllUsers"
run "$installer" /S /AllUsers || fail "the installer ended with exit code $?"
check_installed HKLM 'C:\Program Files\Platewise' "$common_start_menu" HKCU
uninstall HKLM
check_removed HKLM 'C:\Program Files\Platewise'
echo "Installed, upgraded, moved and uninstalled for the current user and for every user; nothing left behind"
