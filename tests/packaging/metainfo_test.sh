#!/bin/sh
# Validates the metainfo as strictly as appstreamcli can (--pedantic) and
# fails on any issue that is not explained in the list of known issues.
#
# metainfo_test.sh METAINFO EXPLAINED_ISSUES
set -eu
metainfo="$1"
explained="$2"

status=0
report="$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1)" || status=$?
echo "$report"
# Issue lines read "X: component:line: tag detail", X one of E W I P; the
# list explains an issue by its tag and detail.
issues="$(echo "$report" | sed -n -E 's/^[EWIP]: [^ ]+ //p')"
if [ "$status" -ne 0 ] && [ -z "$issues" ]; then
  echo "FAIL: appstreamcli failed without naming an issue" >&2
  exit 1
fi
unexplained="$(echo "$issues" | while read -r issue; do
  [ -z "$issue" ] || grep -q -x -F "$issue" "$explained" || echo "  $issue"
done)"
if [ -n "$unexplained" ]; then
  echo "FAIL: issues nobody explained:" >&2
  echo "$unexplained" >&2
  exit 1
fi
