# Bash completion for the Scribbix programs: SX, SX_Help, sxrun, sxdoc and sxgrade. It is installed under
# each program's name, so that bash-completion finds it for whichever is completed first.

# Sets cur and prev, taking "--option=value", which bash splits at "=", as the option and the
# value.
_scribbix_words() {
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
}

# Offers the words given that begin with cur.
_scribbix_offer() {
    local word
    for word; do
        [[ $word == "$cur"* ]] && COMPREPLY+=("$word")
    done
}

# Offers the folders, and the files whose names end in one of the extensions given (without the
# dot, in any case), that begin with cur; every file when no extension is given.
_scribbix_files() {
    local name extension
    compopt -o filenames 2>/dev/null
    while IFS= read -r name; do
        if [[ -d $name || $# -eq 0 ]]; then
            COMPREPLY+=("$name")
            continue
        fi
        for extension; do
            if [[ ${name,,} == *."${extension,,}" ]]; then
                COMPREPLY+=("$name")
                break
            fi
        done
    done < <(compgen -f -- "$cur")
}

# The words before the one completed that are not options, nor the values of the options given.
_scribbix_operands() {
    local i word skip=
    operands=()
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -n $skip ]]; then
            skip=
        elif [[ $word == -?* || $word == = ]]; then
            [[ " $* " == *" $word "* ]] && skip=1
        elif [[ ${COMP_WORDS[i - 1]} != = ]]; then
            operands+=("$word")
        fi
    done
}

_scribbix_SX() {
    local cur prev
    COMPREPLY=()
    _scribbix_words
    if [[ $prev == --example ]]; then
        _scribbix_files SX
    elif [[ $cur == -* ]]; then
        _scribbix_offer --no-splash --exit-when-shown --example --help --version
    else
        _scribbix_files SX BMP WAV
    fi
}

# The topics of [kind] in the help folder beside SX_Help, installed or in the build tree.
_scribbix_help_topics() {
    local prefix program folder file
    case ${1,,} in
    statement) prefix=C ;;
    bi) prefix=B ;;
    topic) prefix=T ;;
    *) return ;;
    esac
    program=${COMP_WORDS[0]}
    [[ $program == */* ]] || program=$(type -P "$program") || return
    for folder in "${program%/*}/SX_HelpDir" "${program%/*}/../share/scribbix/help"; do
        [[ -d $folder ]] || continue
        for file in "$folder/$prefix"*.SX[HX]; do
            [[ -e $file ]] || continue
            file=${file##*/$prefix}
            _scribbix_offer "${file%.SX?}"
        done
        return
    done
}

_scribbix_SX_Help() {
    local cur prev operands
    COMPREPLY=()
    _scribbix_words
    if [[ $prev == --language ]]; then
        _scribbix_offer de fr es nl pt_BR
        return
    fi
    if [[ $cur == -* ]]; then
        _scribbix_offer --language --help --version
        return
    fi
    _scribbix_operands --language
    case ${#operands[@]} in
    0)
        _scribbix_offer Statement BI Topic
        _scribbix_files
        ;;
    1) _scribbix_help_topics "${operands[0]}" ;;
    2)
        compopt -o filenames 2>/dev/null
        while IFS= read -r prev; do COMPREPLY+=("$prev"); done < <(compgen -d -- "$cur")
        ;;
    esac
}

_scribbix_sxrun() {
    local cur prev
    COMPREPLY=()
    _scribbix_words
    case $prev in
    --png) _scribbix_files png; return ;;
    --ink) _scribbix_files json; return ;;
    --svg) _scribbix_files svg; return ;;
    --pdf) _scribbix_files pdf; return ;;
    --gif) _scribbix_files gif; return ;;
    --webp) _scribbix_files webp; return ;;
    --pace) _scribbix_offer full fast slow; return ;;
    --file-dialog) _scribbix_files; return ;;
    --size | --timeout | --keys | --form | --repeat-limit | --call-limit | --memory-limit | --eval | \
        --fps | --scale | --max-seconds) return ;;
    esac
    if [[ $cur == -* ]]; then
        _scribbix_offer --size --png --ink --svg --pdf --gif --webp --fps --pace --scale --max-seconds \
            --vars --describe --timeout --keys --form --file-dialog --virtual-time --repeat-limit --call-limit \
            --memory-limit --sandbox --eval --help --version
    else
        _scribbix_files SX
    fi
}

_scribbix_sxdoc() {
    local cur prev operands
    COMPREPLY=()
    _scribbix_words
    # --picture NAME=FILE.bmp[@AX,AY] and --sound NAME=FILE.wav, which bash splits at the "=":
    # nothing to offer for the name, the files after the "=".
    local option=
    if [[ ${COMP_WORDS[COMP_CWORD]} == = ]]; then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ ${COMP_WORDS[COMP_CWORD - 1]} == = ]] && ((COMP_CWORD >= 3)); then
        option=${COMP_WORDS[COMP_CWORD - 3]}
    fi
    case $option in
    --picture) _scribbix_files bmp; return ;;
    --sound) _scribbix_files wav; return ;;
    esac
    [[ $prev == --picture || $prev == --sound ]] && return
    _scribbix_operands --picture --sound
    case ${#operands[@]} in
    0) _scribbix_offer list extract pack --help --version ;;
    1) _scribbix_files SX ;;
    2)
        case ${operands[0]} in
        extract)
            compopt -o filenames 2>/dev/null
            while IFS= read -r prev; do COMPREPLY+=("$prev"); done < <(compgen -d -- "$cur")
            ;;
        pack) _scribbix_files ;;
        esac
        ;;
    *) [[ ${operands[0]} == pack ]] && _scribbix_offer --picture --sound ;;
    esac
}

_scribbix_sxgrade() {
    local cur prev operands
    COMPREPLY=()
    _scribbix_words
    case $prev in
    -o | --output) _scribbix_files target; return ;;
    --diff) _scribbix_files png; return ;;
    --report) _scribbix_files html; return ;;
    --csv) _scribbix_files csv; return ;;
    --size | --tolerance | --threshold | --timeout | --memory-limit | --jobs) return ;;
    esac
    if [[ $cur == -* ]]; then
        _scribbix_offer --output --size --tolerance --threshold --timeout --memory-limit --json --diff \
            --report --csv --jobs --help --version
        return
    fi
    _scribbix_operands -o --output --size --tolerance --threshold --timeout --memory-limit --diff \
        --report --csv --jobs
    case ${#operands[@]} in
    0) _scribbix_offer target check class ;;
    1) [[ ${operands[0]} == target ]] && _scribbix_files SX || _scribbix_files target ;;
    2)
        case ${operands[0]} in
        check) _scribbix_files SX ;;
        class) _scribbix_files ;;
        esac
        ;;
    esac
}

complete -F _scribbix_SX SX
complete -F _scribbix_SX_Help SX_Help
complete -F _scribbix_sxrun sxrun
complete -F _scribbix_sxdoc sxdoc
complete -F _scribbix_sxgrade sxgrade
