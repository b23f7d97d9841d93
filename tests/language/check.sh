#!/bin/sh
# Checks every text the game shows in one language, Czech unless told, as
# printed by kravalon-texts:
#  - each message line is at most 68 characters, the width of the message line;
#  - every text has a form in code page 1250, the only one the game speaks;
#  - every word is known to the spell checker of the language (Czech, or
#    British English) or is one of the game's own words
#    (tests/language/own_words.txt, own_words_en.txt: names and school slang);
#  - every label of regular 11 px type fits its width, measured in the
#    metric twins of the faces the layout names.
# Usage: check.sh path/to/kravalon-texts [cs|en]
set -u
LC_ALL=C.UTF-8
export LC_ALL

tool=${1:?usage: check.sh path/to/kravalon-texts [cs|en]}
lang=${2:-cs}
here=$(cd "$(dirname "$0")" && pwd)
case "$lang" in
  cs) own="$here/own_words.txt" dictionary=cs_CZ ;;
  en) own="$here/own_words_en.txt" dictionary=en_GB ;;
  *) echo "usage: check.sh path/to/kravalon-texts [cs|en]"; exit 2 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

"$tool" --lang "$lang" > "$work/all" || { echo "FAIL: $tool did not run"; exit 1; }
"$tool" --lang "$lang" --catalogue > "$work/catalogue" || { echo "FAIL: $tool --catalogue"; exit 1; }
"$tool" --lang "$lang" --labels > "$work/labels" || { echo "FAIL: $tool --labels"; exit 1; }
[ "$(wc -l < "$work/catalogue")" -eq 312 ] || fail "expected 312 message lines (311 and the polite 41)"

# Code page 1250; iconv stops at the first bad character, so look line by line
# only when the whole text does not convert.
if ! iconv -f UTF-8 -t CP1250 < "$work/all" > "$work/all.1250" 2>/dev/null; then
  while IFS= read -r line; do
    printf '%s\n' "$line" | iconv -f UTF-8 -t CP1250 > /dev/null 2>&1 ||
      fail "not in code page 1250: $line"
  done < "$work/all"
fi

# Length in characters: in code page 1250 a character is a byte. Lines that
# do not convert have been named above.
iconv -c -f UTF-8 -t CP1250 < "$work/catalogue" 2>/dev/null |
  LC_ALL=C awk -F '\t' 'length($2) > 68 { print NR "\t" length($2) }' > "$work/long"
while IFS="$(printf '\t')" read -r nr len; do
  fail "message $(sed -n "${nr}p" "$work/catalogue" | cut -f1) is $len characters long" \
    "(at most 68): $(sed -n "${nr}p" "$work/catalogue" | cut -f2-)"
done < "$work/long"

# Spelling: hunspell lists the unknown words; the game's own words, in any
# case, are taken out; what is left is named with every line it occurs in.
hunspell -d "$dictionary" -i UTF-8 -l < "$work/all" | sort -u > "$work/unknown"
grep -v -x -i -F -f "$own" "$work/unknown" > "$work/bad"
while IFS= read -r word; do
  # A word glued to a digit (the class ST1) is no whole word to grep -w.
  { grep -w -F -- "$word" "$work/all" || grep -F -- "$word" "$work/all"; } |
  while IFS= read -r line; do
    echo "FAIL: unknown word \"$word\" in: $line"
  done
  failed=1
done < "$work/bad"

# Widths, measured in the metric twins of "Times New Roman" and "MS Sans
# Serif"; a label's text must leave 4 px of its width free. The start-up
# notice is left out: its capitals are given word for word and its labels
# were sized to the bitmap face, which sets capitals narrower than the twin.
/usr/bin/python3 - "$work/labels" <<'PY' || failed=1
import sys
from PIL import ImageFont
root = '/usr/share/fonts/truetype/liberation2/'
faces = {
    'serif': ImageFont.truetype(root + 'LiberationSerif-Regular.ttf', 11),
    'sans': ImageFont.truetype(root + 'LiberationSans-Regular.ttf', 11),
    'sans-bold': ImageFont.truetype(root + 'LiberationSans-Bold.ttf', 11),
}
bad = False
for row in open(sys.argv[1], encoding='utf-8'):
    page, name, face, width, text = row.rstrip('\n').split('\t', 4)
    if page == 'VAROVANI' or face not in faces:
        continue  # the headings, drawn in larger type the layout sizes itself
    room = int(width) - 4
    used = faces[face].getlength(text)
    if used > room:
        print(f'FAIL: {name} needs {used:.0f} px of {room}: {text}')
        bad = True
sys.exit(1 if bad else 0)
PY

if [ "$failed" -eq 0 ]; then
  echo "All $(wc -l < "$work/all") texts pass."
else
  echo "Some texts fail; see above."
fi
exit "$failed"
