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

. "$(dirname "$0")/orca_session.sh"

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
verdict
