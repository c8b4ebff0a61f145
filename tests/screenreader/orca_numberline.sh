#!/bin/bash
# A pupil plays "La droite graduée" by keyboard with the Orca screen reader listening: chooses
# the activity, hears the instruction, hears it again on "Écouter" (F2) from Orca and not from
# the game's own voice, asks for help, cuts the line as asked, moves the marker with the
# arrows, hearing where it stands, hears the judgement and reads the score and the time on the
# gauge; then, on a point to read, told by its place and never by its fraction, help up to the
# answer said in words. What Orca said must hold each of these news, and its log no error from
# the game's events. The series is the seed's, the same on every run.
#
# Usage: orca_numberline.sh GAME [TRANSCRIPT]  (GAME: the program by its full path; TRANSCRIPT:
# where to keep what Orca said)
# Exits 77, skipped, where Orca or the programs around it are not installed.
set -u
game=$1
transcript=${2:-}
game_options=(--graine 2 --voix oui)

. "$(dirname "$0")/orca_session.sh"

register_and_start "Lea" "La droite graduée"
# An exercise that asks to place a point; one that asks to read a point is passed by a wrong
# answer, whose judgement is heard too.
for _ in 1 2 3 4 5 6; do
    wait_said "Place le repère sur\|Quelle fraction" 10
    asked=$(news | grep -o "Place le repère sur [0-9]*/[0-9]*\|Quelle fraction" | tail -n 1)
    [ "${asked#Place}" != "$asked" ] && break
    press_until Tab "Ta réponse"
    type_text "0/1"
    press_until Tab "Vérifier push button"
    key space
    wait_said "Non !" 10
    key Return
    sleep 2
done
# "Écouter" while Orca runs: Orca says the instruction again, the game's voice nothing.
heard=$(news | grep -c "$asked")
key F2
wait_said_times "$asked" $((heard + 1)) 10
fraction=${asked##* }
numerator=${fraction%/*}
denominator=${fraction#*/}
# Help, the cuts and "Vérifier" by their keys, as a pupil who knows them.
key F1
for size in 2 3 5; do
    while [ $((denominator % size)) -eq 0 ] && [ "$denominator" -gt 1 ]; do
        key alt+$size
        denominator=$((denominator / size))
    done
done
# The line, named by where its marker stands, then described.
press_until Tab "Droite graduée : les flèches"
for _ in $(seq "$numerator"); do key Right; done
key alt+v
wait_said "C'est bien" 10
instructions=$(news | grep -c "Place le repère sur\|Quelle fraction")
key Return
sleep 2
# The next exercise, a point to read: help up to the answer shown, which is said in words where
# it stands.
wait_said_times "Place le repère sur\|Quelle fraction" $((instructions + 1)) 10
# The gauge, the last stop of the screen: its name, then the points and the time.
press_until shift+Tab "Score"
key F1
key F1
key F1
wait_said "La réponse est" 10

if [ -n "$transcript" ]; then
    said >"$transcript"
    { echo "-- what the game's own voice sent speech-dispatcher:"; voice_spoke; } >>"$transcript"
fi

expect "the instruction" "Place le repère sur $fraction"
expect "the first help step" "Coupe la droite en"
expect "the marker's place" "$numerator sur ${fraction#*/}, \(entre 0 et 1\|sur le 1\)"
expect "the judgement" "C'est bien !"
expect_next "the gauge by its name, then its points and time" "^Score panel" "^[0-9]* points*, [0-9]* % du temps écoulé"
expect "the second help step" "Les traits bleus montrent les morceaux"
# The seed's second exercise is a point to read: told by its place, its fraction said only once
# "Montre-moi" shows it.
expect "a point to read, by its place" "Quelle fraction montre le point rouge ? .*Le point rouge est sur la"
answer=$(news | grep -o "La réponse est [0-9]*/[0-9]*" | head -n 1 | grep -o "[0-9]*/[0-9]*")
if [ -z "$answer" ]; then
    echo "Orca did not say the answer shown, in words (La réponse est)"
    failures=$((failures + 1))
elif news | sed -n '/Quelle fraction/,/La réponse est/p' | sed '$d' \
    | grep -q "$answer\|${answer%/*} sur ${answer#*/}"; then
    echo "Orca said the fraction of the point to read before it was shown: $answer"
    failures=$((failures + 1))
fi
if ! voice_connected; then
    echo "The game's voice never reached speech-dispatcher: its silence proves nothing"
    failures=$((failures + 1))
fi
if [ -n "$(voice_spoke)" ]; then
    echo "The game's voice spoke while Orca ran:"
    voice_spoke
    failures=$((failures + 1))
fi
verdict
