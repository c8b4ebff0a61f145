#!/bin/bash
# A pupil plays "Comparer des fractions" by keyboard with the Orca screen reader listening:
# chooses the activity, hears the two fractions to compare, chooses a wrong sign by its key and
# hears why it is wrong, then the right one and hears it judged right. The series is the seed's,
# the same on every run.
#
# Usage: orca_comparing.sh GAME [TRANSCRIPT]  (GAME: the program by its full path; TRANSCRIPT:
# where to keep what Orca said)
# Exits 77, skipped, where Orca or the programs around it are not installed.
set -u
game=$1
transcript=${2:-}
game_options=(--graine 3)

. "$(dirname "$0")/orca_session.sh"

register_and_start "Lea" "Comparer des fractions"
wait_said "Compare [0-9]*/[0-9]* et [0-9]*/[0-9]*" 10
asked=$(news | grep -o "Compare [0-9]*/[0-9]* et [0-9]*/[0-9]*" | tail -n 1)
read -r _ left _ right <<<"$asked"
# The sign that holds, by cross products.
sign=$(awk -v l="$left" -v r="$right" 'BEGIN { split(l, a, "/"); split(r, b, "/");
    x = a[1] * b[2]; y = b[1] * a[2]; print (x < y ? "<" : x > y ? ">" : "=") }')
case $sign in
"<") right_key=less wrong_key=greater wrong_sign=">" ;;
">") right_key=greater wrong_key=less wrong_sign="<" ;;
*) right_key=equal wrong_key=less wrong_sign="<" ;;
esac

key "$wrong_key"
wait_said "$left $wrong_sign $right" 10
key alt+v
wait_said "Non !" 10
key Return
sleep 1
key "$right_key"
wait_said "$left $sign $right" 10
key alt+v
wait_said "C'est bien" 10
key Return
sleep 1

if [ -n "$transcript" ]; then
    said >"$transcript"
fi

expect "the two fractions to compare" "$asked"
expect "the sign chosen" "$left $wrong_sign $right"
expect "why the wrong sign is wrong" "Non ! $left est plus"
expect "the judgement" "C'est bien ! $left $sign $right"
verdict
