#!/bin/bash
# A pupil plays a level-1 game by keyboard with the Orca screen reader listening: registers,
# chooses the name, starts, lays a unit strip, selects it, cuts it as asked, asks for the
# judgement, hears the next instruction, then the result when the game ends. What Orca said
# (the "SPEECH OUTPUT" lines of its debug log) must hold each of these news, and its log no
# error from the game's events.
#
# Usage: orca_exercise.sh GAME [TRANSCRIPT]  (TRANSCRIPT: where to keep what Orca said)
# Exits 77, skipped, where Orca or the programs around it are not installed.
set -u
game=$1
transcript=${2:-}

for program in orca speech-dispatcher Xvfb openbox xdotool dbus-run-session; do
    if ! command -v "$program" >/dev/null; then
        echo "SKIPPED: $program is not installed (apt-get install orca speech-dispatcher espeak-ng openbox xdotool xvfb at-spi2-core dbus)"
        exit 77
    fi
done
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ]; then
    echo "SKIPPED: at-spi2-core is not installed"
    exit 77
fi

# Orca runs once a user: one already running, perhaps the user's own, is left alone.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIPPED: Orca is already running for this user"
    exit 77
fi

# A session bus of its own, with the accessibility bus on it.
if [ "${ORCA_EXERCISE_BUS:-}" != 1 ]; then
    exec env ORCA_EXERCISE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
pids=()
# Everything started here ends with it, Orca too when it does not answer its signal.
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    sleep 2
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A home of its own for Orca's settings and speech-dispatcher's, the voice going to ALSA's
# null device: no sound card is needed.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "fr"
CONF

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
speech-dispatcher -s -t 0 -c unix_socket -S default >/dev/null 2>&1 &
pids+=($!)
sleep 1

log=$work/orca.log
# Orca with its debug log written line by line, so that what it says can be read at once, and
# no braille display.
/usr/bin/python3 - "$log" >/dev/null 2>&1 <<'PY' &
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def line_by_line(file, mode="r", *args, **kwargs):
    return plain_open(file, mode, 1) if file == log else plain_open(file, mode, *args, **kwargs)
builtins.open = line_by_line
sys.argv = ["orca", "--disable=braille", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
pids+=($!)

# What Orca said, an utterance a line.
said() { grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null | sed "s/^.*SPEECH OUTPUT: '//; s/'{.*\$//; s/'\$//"; }
# Orca echoes each key as it is pressed; what it says of the window comes later.
news() { said | grep -v " ' {'established"; }
count() { news | wc -l; }
# Waits until Orca says something matching a pattern, at most a number of seconds.
wait_said() {
    for _ in $(seq $(($2 * 4))); do
        said | grep -q -- "$1" && return 0
        sleep 0.25
    done
    echo "not heard within $2 s: $1"
    return 1
}
# Waits until Orca has kept quiet for 1.2 s, 10 s at most: what it says of one
# key never mixes with the next.
quiet() {
    local last now still=0
    last=$(count)
    for _ in $(seq 100); do
        sleep 0.1
        now=$(count)
        if [ "$now" -ne "$last" ]; then
            last=$now
            still=0
        else
            still=$((still + 1))
            [ "$still" -ge 12 ] && return
        fi
    done
}
key() {
    quiet
    xdotool key --delay 100 "$@"
    quiet
}
type_text() {
    quiet
    xdotool type --delay 100 "$1"
    quiet
}
# Presses a key until Orca's last words match a pattern, a dozen times at most: the focus is
# then where the pattern says.
press_until() {
    quiet
    news | tail -n 2 | grep -q -- "$2" && return 0
    for _ in $(seq 14); do
        key "$1"
        news | tail -n 2 | grep -q -- "$2" && return 0
    done
    echo "not reached: $2"
    return 1
}

wait_said "Screen reader on\|Lecteur d'écran" 30

mkdir -p "$work/class"
cd "$work" || exit 1
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$game" --dossier "$work/class/" \
    >"$work/game.out" 2>&1 &
pids+=($!)
wait_said "Qui joue" 30

# Registering by Enter in the name field, then once more with the button.
press_until Tab "Nom du nouveau joueur\|Inscrire nouveau joueur"
key ctrl+a
type_text "Lea"
key Return
press_until Tab "Inscrire.*button"
key space
# Choosing the pupil by typing the name in the list's field, then "Jouer" and "Commencer".
press_until shift+Tab "Qui joue"
key ctrl+a
type_text "Lea"
press_until Tab "Jouer push button"
key space
key Return
wait_said "morceaux identiques" 10
parts=$(said | grep -o "en [0-9]* morceaux identiques" | head -n 1 | grep -o "[0-9][0-9]*")
# A unit strip, selected, cut as asked, then judged; the box closed.
press_until Tab "Bande unité push button"
key space
press_until Tab "1/1"
key space
press_until Tab "Coupe en ${parts:-2} push button"
key space
press_until Tab "Vérifier push button"
key space
wait_said "C'est bien\|Non !" 10
key Return
sleep 3
# The game ends after the hundred steps of its clock.
wait_said "C'est fini pour cette fois" 260
key Return
sleep 4

[ -n "$transcript" ] && said >"$transcript"

failures=0
expect() {
    if ! said | grep -q -- "$2"; then
        echo "Orca did not say $1 ($2)"
        failures=$((failures + 1))
    fi
}
expect "the window's name" "^Fractions"
expect "the name field's label" "Nom du nouveau joueur"
expect "the registration made" "Élève inscrit : Lea\."
expect "the registration refused" "Ce nom existe déjà\."
expect "the instruction" "Coupe une bande unité en ${parts:-?} morceaux identiques"
expect "the board's name" "Plateau : "
expect "the piece's fraction and place" "1/1, morceau 1 sur 1"
expect "the selection's state" "checked\|coché"
expect "the judgement" "C'est bien !"
if [ "$(said | grep -c "morceaux identiques")" -lt 2 ]; then
    echo "Orca did not say the next instruction"
    failures=$((failures + 1))
fi
expect "the result of the game" "Pas assez de points\. Tu restes au niveau 1\.\|Tu passes au niveau"
if grep -a -q "bad content sent to speak\|Traceback" "$log"; then
    echo "Orca's log shows errors:"
    grep -a -A3 "bad content sent to speak\|Traceback" "$log" | head -n 20
    failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then
    echo "What Orca said:"
    said | grep -v "^[a-z ]* $" | head -n 200
    exit 1
fi
echo "Orca said every news of the game."
