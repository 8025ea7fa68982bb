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
# Issue lines read "X: component:line: tag detail", X one of E W I P.
tags="$(echo "$report" | sed -n -E 's/^[EWIP]: [^ ]+ ([a-z0-9-]+).*/\1/p')"
if [ "$status" -ne 0 ] && [ -z "$tags" ]; then
  echo "FAIL: appstreamcli failed without naming an issue" >&2
  exit 1
fi
unexplained=""
for tag in $tags; do
  grep -q -x "$tag" "$explained" || unexplained="$unexplained $tag"
done
if [ -n "$unexplained" ]; then
  echo "FAIL: issues nobody explained:$unexplained" >&2
  exit 1
fi
