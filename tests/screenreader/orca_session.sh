# What every Orca exercise shares, sourced by each: the programs around Orca checked (exit 77,
# skipped, when one is missing), a session bus, a virtual screen with a window manager,
# speech-dispatcher into ALSA's null device with its log line by line, Orca writing its debug
# log line by line, the game started on an empty class folder, and the helpers that press keys
# and read what Orca and the game's own voice said. The script sourcing it sets game (the
# program) first, and game_options (more options of the game) where it needs them.

for program in orca speech-dispatcher Xvfb openbox xdotool dbus-run-session stdbuf; do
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
# Its log shows what each client sends to be spoken.
stdbuf -oL speech-dispatcher -s -t 0 -c unix_socket -S default -l 5 -L stdout >"$work/speechd.log" 2>&1 &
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
# What the game's own voice (Qt's speech client, not Orca) sent speech-dispatcher to speak.
voice_spoke() {
    awk '/:DATA:\|SET SELF CLIENT_NAME/ { split($0, a, ":DATA:"); n = a[1]; sub(/.* /, "", n); game[n] = /:QTextToSpeech:/; next }
         /:DATA:\|/ { split($0, a, ":DATA:"); n = a[1]; sub(/.* /, "", n); text = substr(a[2], 2); sub(/\r$/, "", text)
                      if (speaking == n) { print text; speaking = "" } else if (game[n] && tolower(text) == "speak") speaking = n }' \
        "$work/speechd.log"
}
# Whether the game's voice reached speech-dispatcher at all.
voice_connected() { grep -a -q 'CLIENT_NAME ".*:QTextToSpeech:' "$work/speechd.log"; }
# Waits until Orca says something matching a pattern, at most a number of seconds.
wait_said() {
    for _ in $(seq $(($2 * 4))); do
        said | grep -q -- "$1" && return 0
        sleep 0.25
    done
    echo "not heard within $2 s: $1"
    return 1
}
# Waits until Orca has said something matching a pattern a number of times, at most a number of
# seconds.
wait_said_times() {
    for _ in $(seq $(($3 * 4))); do
        [ "$(news | grep -c -- "$1")" -ge "$2" ] && return 0
        sleep 0.25
    done
    echo "not heard $2 times within $3 s: $1"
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

# Registers a pupil by the name field, chooses them in "Qui joue ?", then starts the activity
# whose button Orca names so, as a pupil does by keyboard.
register_and_start() {
    press_until Tab "Nom du nouveau joueur\|Inscrire nouveau joueur"
    key ctrl+a
    type_text "$1"
    key Return
    press_until shift+Tab "Qui joue"
    key ctrl+a
    type_text "$1"
    press_until Tab "$2 push button"
    key space
    key Return
}

failures=0
# Counts a failure when Orca never said what a pattern matches.
expect() {
    if ! said | grep -q -- "$2"; then
        echo "Orca did not say $1 ($2)"
        failures=$((failures + 1))
    fi
}
# Counts a failure when Orca never said what a second pattern matches just after what the
# first matches: a control's name, then its value.
expect_next() {
    if ! said | grep -A1 -- "$2" | grep -q -- "$3"; then
        echo "Orca did not say $1 ($2, then $3)"
        failures=$((failures + 1))
    fi
}
# Counts Orca's own errors from the game's events, then ends the script: failed when anything
# was missing, with what Orca said.
verdict() {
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
}

wait_said "Screen reader on\|Lecteur d'écran" 30

mkdir -p "$work/class"
cd "$work" || exit 1
[ -n "${game_options+set}" ] || game_options=()
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$game" --dossier "$work/class/" \
    "${game_options[@]}" >"$work/game.out" 2>&1 &
pids+=($!)
wait_said "Qui joue" 30

