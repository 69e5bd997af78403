# The counting of checks, and the checks of seqcheck's output, that tools/check_package.sh and
# tools/check_windows_zip.sh share; sourced by both. Each check prints "ok - WHAT" or "FAIL - WHAT" and is counted.
passed=0
failed=0
check() {  # check DESCRIPTION COMMAND...: runs the command, counts and reports its outcome
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok - $what"
  else
    failed=$((failed + 1))
    echo "FAIL - $what"
  fi
}

# The output of the last seqcheck_gives (which each script defines for the seqcheck it runs),
# indented.
show_check_output() { sed 's/^/  /' "$work/check.out" "$work/check.err"; }

# The sample holds a Roland message split into an F0 and an F7 packet, with a wrong checksum:
# exactly two findings, both warnings, one of each kind, and exit status 1.
finds_sample_warnings() {
  seqcheck_gives 1 samples/sample.mid || return 1
  local findings
  findings=$(grep -E '^samples/sample\.mid:[0-9]+: (warning|error): ' "$work/check.out")
  [ "$(printf '%s\n' "$findings" | grep -c ': warning: ')" -eq 2 ] &&
    [ "$(printf '%s\n' "$findings" | wc -l)" -eq 2 ] &&
    printf '%s\n' "$findings" | grep -q ' \[roland-checksum\]$' &&
    printf '%s\n' "$findings" | grep -q ' \[exclusive-packet\]$' && [ ! -s "$work/check.err" ] ||
    { show_check_output; false; }
}
