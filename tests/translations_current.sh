#!/usr/bin/env bash
# Fails when a source holds a text that the committed .ts files do not translate yet: lupdate is
# run over the sources into copies of the .ts files, and any new (unfinished) entry is reported.
set -euo pipefail
lupdate=$1 source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for lang in pl en de nl; do cp "$source_dir/translations/vkt_$lang.ts" "$work/"; done
"$lupdate" -silent -no-obsolete -locations none "$source_dir/src" \
  -ts "$work/vkt_pl.ts" "$work/vkt_en.ts" "$work/vkt_de.ts" "$work/vkt_nl.ts" >/dev/null
status=0
for lang in pl en de nl; do
  if grep -q 'type="unfinished"' "$work/vkt_$lang.ts"; then
    echo "vkt_$lang.ts lacks texts (run the update_translations target and translate them):"
    grep -B2 'type="unfinished"' "$work/vkt_$lang.ts" | grep '<source>' | head -20
    status=1
  fi
done
[ $status -eq 0 ] && echo "translations are current"
exit $status
