# Bash completion of platewise-decode: its options, and "vin" or "model" as the first word
# that is not an option. Codes are typed, so nothing else is offered.
_platewise_decode() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local i word words_before=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == -- ]]; then
            COMPREPLY=()
            return
        fi
        if [[ $word != -* ]]; then
            words_before=1
        fi
    done
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--json --csv --help --version --' -- "$cur"))
    elif ((words_before == 0)); then
        COMPREPLY=($(compgen -W 'vin model' -- "$cur"))
    else
        COMPREPLY=()
    fi
}
complete -F _platewise_decode platewise-decode
