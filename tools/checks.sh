# The counting of checks that tools/check_package.sh and tools/check_windows_zip.sh share;
# sourced by both. Each check prints "ok - WHAT" or "FAIL - WHAT" and is counted.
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
