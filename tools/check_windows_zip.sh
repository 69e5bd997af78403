#!/usr/bin/env bash
# Checks the Windows zip that `cpack --preset windows` makes: its name and contents, that each
# program in it imports system DLLs only, and that the unpacked programs, run under Wine, work:
# seqlist.exe lists the sample exactly as samples/sample.lst and samples/sample-total.lst say,
# with CR LF line ends; seqbuild.exe rebuilds the sample from that listing; seqcheck.exe finds
# the sample's two warnings, and nothing in the standard file seqbuild.exe --standard makes.
# The zip also carries the browser page as one file.
# Usage: tools/check_windows_zip.sh [BUILD_DIR]   (a built windows build folder; build/windows)
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEDEBUG=-all
export WINEPREFIX=${WINEPREFIX:-$build/wine-prefix}

# shellcheck source=tools/checks.sh
source "$root/tools/checks.sh"
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
has_files() {  # has_files DIR PATH...: every PATH exists as a non-empty file below DIR
  local dir=$1 path
  shift
  for path in "$@"; do [ -s "$dir/$path" ] || { echo "  missing $path"; return 1; }; done
}
crlf_text() {  # crlf_text FILE: every line ends with CR LF
  [ -s "$1" ] && ! grep -qv $'\r$' "$1"
}
has_single_file_page() {  # the page loads no script or module from another file
  [ -s "$1" ] && grep -q '<script' "$1" && ! grep -Eq '<script[^>]* src=|\.wasm"' "$1"
}
imports_system_dlls_only() {
  cmake -DOBJDUMP="$(cache CMAKE_OBJDUMP)" -DPROGRAM="$1" -P "$root/cmake/check_imports.cmake" |
    sed 's/^/  /'
  [ "${PIPESTATUS[0]}" -eq 0 ]
}
# lists_sample EXPECTED ARGS...: seqlist.exe, run from the checkout's root on the sample as
# given, prints EXPECTED with CR LF line ends and exits with status 0.
lists_sample() {
  local expected=$1 status
  shift
  (cd "$root" && "$wine" "$unpacked/seqlist.exe" "$@" samples/sample.mid) >"$work/listing" 2>"$work/err"
  status=$?
  sed 's/$/\r/' "$root/samples/$expected" >"$work/expected"
  [ "$status" -eq 0 ] && [ ! -s "$work/err" ] && cmp "$work/expected" "$work/listing"
}

# rebuilds_sample: seqbuild.exe gives the sample back from the listing seqlist.exe wrote just
# before (CR LF line ends), from standard input, with the lengths kept.
rebuilds_sample() {
  "$wine" "$unpacked/seqbuild.exe" --keep-lengths - "$work/rebuilt.mid" <"$work/listing" \
    2>"$work/err" && [ ! -s "$work/err" ] && cmp "$root/samples/sample.mid" "$work/rebuilt.mid"
}

# seqcheck_gives STATUS ARGS...: seqcheck.exe, run from the checkout's root with ARGS, exits
# with STATUS; its output, CR LF turned into LF, is kept in $work/check.out and its standard
# error in $work/check.err, and both are shown when the status is another.
seqcheck_gives() {
  local expected=$1 status
  shift
  (cd "$root" && "$wine" "$unpacked/seqcheck.exe" "$@") 2>"$work/check.err" |
    tr -d '\r' >"$work/check.out"
  status=${PIPESTATUS[0]}
  [ "$status" -eq "$expected" ] && return
  echo "  exit status $status, expected $expected"
  show_check_output
  false
}
# The listing seqlist.exe wrote last (in total-time mode), rebuilt by seqbuild.exe as a standard
# file: seqcheck.exe finds nothing in it, writes nothing and exits with status 0.
passes_standard_rebuild() {
  "$wine" "$unpacked/seqbuild.exe" --standard - "$work/standard.mid" <"$work/listing" \
    2>/dev/null || { echo "  seqbuild.exe --standard failed"; return 1; }
  seqcheck_gives 0 "$work/standard.mid" || return 1
  [ ! -s "$work/check.out" ] && [ ! -s "$work/check.err" ] || { show_check_output; false; }
}

version=$(cache CMAKE_PROJECT_VERSION)
wine=$(cache SEQLIST_WINE)
programs=$(sed -n 's/^set(CPACK_SEQLIST_PROGRAMS "\(.*\)")$/\1/p' "$build/CPackConfig.cmake" | tr ';' ' ')
name="seqlist-$version-win64"

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || cat "$work/cpack.log"
zip="$work/out/$name.zip"
check "cpack makes $name.zip" test -f "$zip"
if [ -f "$zip" ]; then
  mkdir "$work/unzipped"
  (cd "$work/unzipped" && cmake -E tar xf "$zip")
  unpacked="$work/unzipped/$name"
  check "the zip holds one folder, $name" test "$(ls "$work/unzipped")" = "$name"
  check "README, licence and manual pages" has_files "$unpacked" \
    README.txt LICENSE.txt doc/seqlist.1.html doc/seqlist.5.html doc/seqbuild.1.html \
    doc/seqcheck.1.html
  check "the page seqlist.html, one file that carries its module" has_single_file_page \
    "$unpacked/seqlist.html"
  check "README and licence have CR LF line ends" crlf_text "$unpacked/README.txt"
  check "the licence is the MIT licence" grep -q "^MIT License" "$unpacked/LICENSE.txt"
  check "the programs are seqlist, seqbuild and seqcheck" \
    test "$programs" = "seqlist seqbuild seqcheck"
  for program in $programs; do
    check "the zip holds $program.exe" has_files "$unpacked" "$program.exe"
    check "$program.exe imports system DLLs only" imports_system_dlls_only "$unpacked/$program.exe"
  done
  check "unpacked seqlist.exe lists the sample as samples/sample.lst, CR LF" lists_sample sample.lst
  check "the same in total-time mode (samples/sample-total.lst)" lists_sample sample-total.lst /t
  check "unpacked seqbuild.exe rebuilds the sample from that listing" rebuilds_sample
  check "unpacked seqcheck.exe finds the sample's two warnings, exit status 1" finds_sample_warnings
  check "unpacked seqcheck.exe finds nothing in seqbuild.exe --standard's rebuild, exit status 0" \
    passes_standard_rebuild
fi

echo "windows zip: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
