#!/bin/bash
# A pupil plays "Fractions égales" by keyboard with the Orca screen reader listening: chooses
# the activity, hears the fraction to show on a strip already cut, selects the pieces too many
# on the board, erases them and hears the judgement; reads the score and the time on the
# gauge, reached by Tab; then, on the next exercise, asks for help step by step up to
# "Montre-moi", whose answer is said in words, and starts again on "À toi". What Orca said must
# hold each of these news, and its log no error from the game's events. The series is the
# seed's, the same on every run.
#
# Usage: orca_equalfractions.sh GAME [TRANSCRIPT]  (GAME: the program by its full path;
# TRANSCRIPT: where to keep what Orca said)
# Exits 77, skipped, where Orca or the programs around it are not installed.
set -u
game=$1
transcript=${2:-}
game_options=(--graine 5)

. "$(dirname "$0")/orca_session.sh"

register_and_start "Lea" "Fractions égales"
wait_said "Montre [0-9]*/[0-9]* de la bande coupée en [0-9]* morceaux" 10
asked=$(news | grep -o "Montre [0-9]*/[0-9]* de la bande coupée en [0-9]* morceaux" | tail -n 1)
fraction=$(echo "$asked" | grep -o "[0-9]*/[0-9]*")
pieces=$(echo "$asked" | grep -o "en [0-9]*" | grep -o "[0-9]*")
numerator=${fraction%/*}
denominator=${fraction#*/}
keep=$((numerator * pieces / denominator))

# The board, its first piece named; the pieces after those kept selected one by one, then
# erased. The keys of one walk along the board go at once.
press_until Tab "Plateau"
walk=()
for _ in $(seq "$keep"); do walk+=(Right); done
for piece in $(seq $((keep + 1)) "$pieces"); do
    walk+=(space)
    [ "$piece" -lt "$pieces" ] && walk+=(Right)
done
key "${walk[@]}"
press_until Tab "Effacer la sélection push button"
key space
key alt+v
wait_said "C'est bien" 10
instructions=$(news | grep -c "Montre [0-9]*/[0-9]*")
key Return
wait_said_times "Montre [0-9]*/[0-9]*" $((instructions + 1)) 10
# The gauge, the last stop of the screen: its name, then the points and the time.
press_until shift+Tab "Score"
# The next exercise: help step by step up to the answer said in words, then the pupil's turn.
key F1
key F1
key F1
wait_said "On garde [0-9]* morceaux" 10
press_until Tab "À toi push button"
key space
wait_said "À toi !" 10

if [ -n "$transcript" ]; then
    said >"$transcript"
fi

expect "the instruction" "$asked"
expect "the board's first piece" "1/$pieces, morceau 1 sur $pieces"
expect "the judgement" "C'est bien !"
expect_next "the gauge by its name, then its points and time" "^Score panel" "^1 point, [0-9]* % du temps écoulé"
expect "the first help step" "[0-9]*/[0-9]*, c'est [0-9]* morceaux* quand la bande est coupée en"
expect "the second help step" "Les traits bleus montrent où couper"
expect "the answer shown, in words" "On garde [0-9]* morceaux de 1/[0-9]*\."
expect "the pupil's turn again" "À toi !"
verdict
