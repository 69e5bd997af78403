#!/usr/bin/env bash
# Checks what a build installs and packages: `cmake --install --prefix` puts the commands and their
# manual pages in place, and the Debian package made by `cpack -G DEB` has the right metadata and
# contents, passes lintian without an error and, unpacked, lists the sample exactly as the build's
# own command does, rebuilds it from its listing, and checks it: the sample's two warnings, and
# no finding in the standard file that seqbuild --standard makes from its listing.
# Usage: tools/check_package.sh BUILD_DIR   (a configured and built build folder)
set -uo pipefail

build=$(cd "${1:?usage: tools/check_package.sh BUILD_DIR}" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
sample="$root/samples/sample.mid"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tools/checks.sh
source "$root/tools/checks.sh"
same_bytes() { cmp -s "$1" "$2"; }
field() { dpkg-deb -f "$deb" "$1"; }
field_is() { [ "$(field "$1")" = "$2" ] || { echo "  $1: '$(field "$1")', expected '$2'"; false; }; }
field_matches() { field "$1" | grep -qE "$2" || { echo "  $1: '$(field "$1")'"; false; }; }
has_files() {  # has_files DIR PATH...: every PATH exists as a regular file below DIR
  local dir=$1 path
  shift
  for path in "$@"; do [ -f "$dir/$path" ] || { echo "  missing $path"; return 1; }; done
}
unpacked_copyright_is_source() {
  same_bytes "$1/usr/share/doc/seqlist/copyright" "$root/packaging/copyright"
}
# lintian's errors fail the check; its warnings and notes are shown.
lintian_finds_no_error() {
  command -v lintian >/dev/null || { echo "  lintian is needed (Debian package lintian)"; return 1; }
  lintian --allow-root --display-info --fail-on error "$deb" | sed 's/^/  /'
  [ "${PIPESTATUS[0]}" -eq 0 ]
}
unpacked_page_is_source() {  # unpacked_page_is_source DIR PAGE SECTION
  zcat "$1/usr/share/man/man$3/$2.$3.gz" | same_bytes - "$root/man/$2.$3"
}
lists_like_build() {  # lists_like_build COMMAND ARGS...: same output and exit status as the build's
  local status_build status_other
  "$build/seqlist" "$@" >"$work/build.out" 2>&1
  status_build=$?
  "$work/unpacked/usr/bin/seqlist" "$@" >"$work/unpacked.out" 2>&1
  status_other=$?
  [ "$status_build" = "$status_other" ] && same_bytes "$work/build.out" "$work/unpacked.out" &&
    [ -s "$work/build.out" ]
}

rebuilds_sample() {
  "$work/unpacked/usr/bin/seqbuild" --keep-lengths "$root/samples/sample.lst" "$work/rebuilt.mid" &&
    same_bytes "$work/rebuilt.mid" "$sample"
}

# seqcheck_gives STATUS ARGS...: the unpacked seqcheck, run from the checkout's root with ARGS,
# exits with STATUS; its standard output is kept in $work/check.out, its standard error in
# $work/check.err, and both are shown when the status is another.
seqcheck_gives() {
  local expected=$1 status
  shift
  (cd "$root" && "$work/unpacked/usr/bin/seqcheck" "$@") >"$work/check.out" 2>"$work/check.err"
  status=$?
  [ "$status" -eq "$expected" ] && return
  echo "  exit status $status, expected $expected"
  show_check_output
  false
}
# The sample's listing rebuilt by the unpacked seqbuild as a standard file: seqcheck finds
# nothing in it, writes nothing and exits with status 0.
passes_standard_rebuild() {
  "$work/unpacked/usr/bin/seqbuild" --standard "$root/samples/sample.lst" "$work/standard.mid" \
    2>/dev/null || { echo "  seqbuild --standard failed"; return 1; }
  seqcheck_gives 0 "$work/standard.mid" || return 1
  [ ! -s "$work/check.out" ] && [ ! -s "$work/check.err" ] || { show_check_output; false; }
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# Installation into a prefix of our own.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
check "cmake --install honours --prefix" has_files "$work/prefix" \
  bin/seqlist bin/seqbuild bin/seqcheck share/man/man1/seqlist.1.gz share/man/man5/seqlist.5.gz \
  share/man/man1/seqbuild.1.gz share/man/man1/seqcheck.1.gz share/doc/seqlist/copyright \
  share/doc/seqlist/changelog.gz

# The Debian package, made outside the build folder.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  cat "$work/cpack.log"
deb="$work/out/seqlist_${version}_$(dpkg --print-architecture).deb"
check "cpack -G DEB makes $(basename "$deb")" test -f "$deb"
if [ -f "$deb" ]; then
  check "package name" field_is Package seqlist
  check "package version is the project's ($version)" field_is Version "$version"
  check "architecture" field_is Architecture "$(dpkg --print-architecture)"
  check "section" field_is Section sound
  check "maintainer has a name and an address" field_matches Maintainer '^[^<]+ <[^>]+@[^>]+>$'
  check "description names the program" field_matches Description 'MIDI'
  check "dependencies computed from the binary" field_matches Depends '^libc6 \(>= [0-9.]+\)$'

  dpkg-deb -x "$deb" "$work/unpacked"
  check "package holds the three commands and their manual pages" has_files "$work/unpacked" \
    usr/bin/seqlist usr/bin/seqbuild usr/bin/seqcheck usr/share/man/man1/seqlist.1.gz \
    usr/share/man/man5/seqlist.5.gz usr/share/man/man1/seqbuild.1.gz \
    usr/share/man/man1/seqcheck.1.gz
  check "package holds the copyright file and the changelog" has_files "$work/unpacked" \
    usr/share/doc/seqlist/copyright usr/share/doc/seqlist/changelog.gz
  check "packaged copyright file is the source's" unpacked_copyright_is_source "$work/unpacked"
  check "lintian reports no error" lintian_finds_no_error
  for page in seqlist.1 seqlist.5 seqbuild.1 seqcheck.1; do
    check "packaged ${page%.*}(${page##*.}) is the source page" \
      unpacked_page_is_source "$work/unpacked" "${page%.*}" "${page##*.}"
  done
  check "unpacked seqlist lists the sample as the build's does" lists_like_build "$sample"
  check "the same in total-time mode" lists_like_build /t "$sample"
  check "unpacked seqbuild rebuilds the sample from its listing" rebuilds_sample
  check "unpacked seqcheck finds the sample's two warnings, exit status 1" finds_sample_warnings
  check "unpacked seqcheck finds nothing in seqbuild --standard's rebuild, exit status 0" \
    passes_standard_rebuild
fi

echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
