#!/bin/sh
# Renders the three screenshots of the software centre with the headless
# driver, along the shortest play-through the explorer finds: a place with a
# teacher's coloured line and an item, the plan of building A, the ending;
# and the place once more in English, for the README.
#
# Usage: packaging/linux/screenshots/make.sh [--check] [BUILD_DIR]   (default: build)
# Each shot is tied to the command it follows; if the play-through changes,
# this stops rather than photograph the wrong moment. With --check it
# renders them elsewhere and fails, naming them, if the ones kept here
# differ: a change to the game's look must bring its screenshots along.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
check=no
if [ "${1:-}" = --check ]; then check=yes; shift; fi
build=${1:-build}
plan=$(mktemp)
commands=$(mktemp)
out=$here
[ $check = no ] || out=$(mktemp -d)
trap 'rm -f "$plan" "$commands"; [ $check = no ] || rm -rf "$out"' EXIT
"$build/kravalon-explore" --play >"$plan"
last=$(wc -l <"$plan")

# line of the play-through, the command expected there, the file, and the
# file of the same moment in English, if one is wanted
shots="44	press VYT16 left	exchange.png	exchange-en.png
128	press VelkaTEV right	plan.png	-
$last	click Zapalovac	ending.png	-"

awk -F'\t' -v dir="$out" '
    NR == FNR { want[$1] = $2; file[$1] = $3; english[$1] = $4; next }
    { print }
    FNR in want {
        if ($0 != want[FNR]) {
            printf "line %d of the play-through is \"%s\", not \"%s\": pick the shots again\n",
                   FNR, $0, want[FNR] > "/dev/stderr"
            exit 1
        }
        print "render " dir "/" file[FNR]
        if (english[FNR] != "-")
            print "lang en\nrender " dir "/" english[FNR] "\nlang cs"
    }' - "$plan" >"$commands" <<END
$shots
END
if "$build/kravalon-driver" <"$commands" | grep -v '^{"ok":true}$'; then
    echo "the driver refused a command" >&2
    exit 1
fi
files=$(echo "$shots" | cut -f3,4 | tr '\t' '\n' | grep -v '^-$')
if [ $check = no ]; then
    echo "$files" | sed "s|^|$here/|"
    exit 0
fi
stale=""
for f in $files; do
    cmp -s "$out/$f" "$here/$f" || stale="$stale $f"
done
[ -z "$stale" ] || { echo "not as the game renders them now:$stale (run $0 to make them again)" >&2; exit 1; }
