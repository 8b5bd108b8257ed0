#!/usr/bin/env bash
# Stands in for the runner in the determinism gate's own test: every run dumps a different state.
while [ $# -gt 0 ]; do
  if [ "$1" = --dump ]; then printf '{"objects": [\n{"run": "%s-%s"}\n]}\n' "$(date +%s%N)" "$$" >"$2"; fi
  shift
done
