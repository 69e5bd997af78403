#!/bin/sh
# Checks the manual pages: each must format without a single warning, seqlist(1) must
# describe every "seqlist:" message that the sources can print, and seqbuild(1) every
# "seqbuild:" message.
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

for page in "$src"/man/seqlist.1 "$src"/man/seqlist.5 "$src"/man/seqbuild.1; do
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

# The messages as a reader sees them: formatted as plain text, without overstriking.
rendered=$(groff -man -Tascii -P-cbou "$src/man/seqlist.1" 2>/dev/null)
messages=$(grep -rhoE '"seqlist:[^"\\]*' "$src/src" | cut -c2- | sort -u)
[ -n "$messages" ] || fail "no seqlist: message found in $src/src"
printf '%s\n' "$messages" | {
  missing=0
  while IFS= read -r message; do
    printf '%s\n' "$rendered" | grep -qF -- "$message" || { echo "FAIL: seqlist(1) lacks $message"; missing=1; }
  done
  exit $missing
} || failed=1
for notice in "header errer" "running status error" "usage:seqlist [/t or /d] infile.mid"; do
  printf '%s\n' "$rendered" | grep -qF -- "$notice" || fail "seqlist(1) lacks $notice"
done

# seqbuild's messages, up to the first field filled in.
built=$(groff -man -Tascii -P-cbou "$src/man/seqbuild.1" 2>/dev/null)
for message in $(grep -rhoE '"seqbuild: [a-z]+' "$src/src/rebuild" | cut -c2- | tr ' ' '_' | sort -u); do
  message=$(printf '%s' "$message" | tr '_' ' ')
  printf '%s\n' "$built" | grep -qF -- "$message" || fail "seqbuild(1) lacks $message"
done

[ $failed -eq 0 ] && echo "manual pages: no warnings, every message described"
exit $failed
