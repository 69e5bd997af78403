#!/bin/sh
# Checks the manual pages: each must format without a single warning, seqlist(1) must
# describe every "seqlist:" message that the sources can print, seqbuild(1) every
# "seqbuild:" message, and seqcheck(1) every "seqcheck:" message and every option of its
# usage text; seqcheck(1) must name every kind of finding with its severity, and seqbuild(1)
# every kind, for --standard.
# Usage: lint_man_pages.sh SOURCE_DIR
set -u
src=${1:?usage: lint_man_pages.sh SOURCE_DIR}
failed=0

fail() {
  echo "FAIL: $*"
  failed=1
}

if ! command -v groff >/dev/null 2>&1; then
  echo "FAIL: groff is needed to check the manual pages (Debian package groff-base)"
  exit 1
fi

for page in "$src"/man/seqlist.1 "$src"/man/seqlist.5 "$src"/man/seqbuild.1 "$src"/man/seqcheck.1; do
  # -ww turns on every groff warning; -z formats without writing the result.
  for device in utf8 ascii; do
    warnings=$(groff -ww -man -z -T"$device" "$page" 2>&1)
    [ -z "$warnings" ] || fail "groff -T$device $page: $warnings"
  done
  if command -v mandoc >/dev/null 2>&1; then
    warnings=$(mandoc -T lint "$page" 2>&1)
    [ -z "$warnings" ] || fail "mandoc -T lint: $warnings"
  else
    echo "note: mandoc not found, $page checked with groff only"
  fi
done

# describes_each PAGE TEXT LINES: every one of the lines stands in the page's rendered text.
describes_each() {
  printf '%s\n' "$3" | {
    missing=0
    while IFS= read -r message; do
      printf '%s\n' "$2" | grep -qF -- "$message" || { echo "FAIL: $1 lacks $message"; missing=1; }
    done
    exit $missing
  }
}

# The messages as a reader sees them: formatted as plain text, without overstriking.
rendered=$(groff -man -Tascii -P-cbou "$src/man/seqlist.1" 2>/dev/null)
messages=$(grep -rhoE '"seqlist:[^"\\]*' "$src/src" | cut -c2- | sort -u)
[ -n "$messages" ] || fail "no seqlist: message found in $src/src"
describes_each "seqlist(1)" "$rendered" "$messages" || failed=1
for notice in "header errer" "running status error" "usage:seqlist [/t or /d] infile.mid"; do
  printf '%s\n' "$rendered" | grep -qF -- "$notice" || fail "seqlist(1) lacks $notice"
done

# seqbuild's messages, up to the first field filled in.
built=$(groff -man -Tascii -P-cbou "$src/man/seqbuild.1" 2>/dev/null)
for message in $(grep -rhoE '"seqbuild: [a-z]+' "$src/src/rebuild" | cut -c2- | tr ' ' '_' | sort -u); do
  message=$(printf '%s' "$message" | tr '_' ' ')
  printf '%s\n' "$built" | grep -qF -- "$message" || fail "seqbuild(1) lacks $message"
done

# seqcheck's messages: its own, and the problems it prints after "seqcheck: ", up to the first
# field filled in. A page as one line per paragraph, so that no phrase is broken or hyphenated.
rendered_wide() { groff -man -Tascii -P-cbou -rLL=2000n "$1" 2>/dev/null; }
checked=$(rendered_wide "$src/man/seqcheck.1")
seqcheck_messages() {
  grep -rhoE '"seqcheck: [^"%\\]*' --include='*.cpp' "$src/src/check" | cut -c2-
  grep -rhoE '"(can.t|will not) [^"%\\]*' --include='*.cpp' "$src/src/check" | sed 's/^"/seqcheck: /'
  grep -rhoE 'cant\("[a-z ]+' --include='*.cpp' "$src/src/check" | sed 's/^cant("/seqcheck: can'"'"'t /'
  grep -rhoE 'fail\(command, "[^"]+' --include='*.cpp' "$src/src/check" | sed 's/^fail(command, "/seqcheck: /'
  grep -rhoE '" needs a [a-z]+' --include='*.cpp' "$src/src/check" | cut -c2-
}
messages=$(seqcheck_messages | sed 's/ *$//' | grep -vx 'seqcheck:' | sort -u)
[ -n "$messages" ] || fail "no seqcheck: message found in $src/src/check"
describes_each "seqcheck(1)" "$checked" "$messages" || failed=1
options=$(sed -n '/^const char check_usage/,/;$/p' "$src/src/check/check_command.cpp" |
  grep -oE '^ *"  -[^ ]*( -[-a-z]+)?' | grep -oE '\-[-a-zA-Z]+' | sort -u)
[ -n "$options" ] || fail "no option found in seqcheck's usage text"
for option in $options; do
  printf '%s\n' "$checked" | grep -qF -- "$option" || fail "seqcheck(1) lacks the option $option"
done

# The kinds of finding, as the repair names them: "name" with its severity in seqcheck(1), as
# "name (severity)", and the name in seqbuild(1).
kinds=$(grep -oE '\{"[a-z-]+", severity::[a-z]+\}' "$src/src/strict/finding.cpp" |
  sed 's/{"\([a-z-]*\)", severity::\([a-z]*\)}/\1 \2/')
[ -n "$kinds" ] || fail "no kind of finding found in $src/src/strict/finding.cpp"
standard=$(rendered_wide "$src/man/seqbuild.1")
while read -r kind level; do
  [ -n "$kind" ] || continue
  printf '%s\n' "$checked" | grep -qF -- "$kind ($level)" || fail "seqcheck(1) lacks $kind ($level)"
  printf '%s\n' "$standard" | grep -qF -- "($kind" || fail "seqbuild(1) lacks $kind"
done <<EOF_KINDS
$kinds
EOF_KINDS

[ $failed -eq 0 ] && echo "manual pages: no warnings, every message described"
exit $failed
