#!/usr/bin/env bash
# Fails on an include that points from a layer to a layer above it, and on a Qt include outside the
# Qt layers. Layers, lowest first: base, core, app, platform, ui. The separate programs in programs/
# may use base and core (and Qt for their own windows).
set -uo pipefail
cd "$(dirname "$0")/.."
dirs=(src)
[ -d programs ] && dirs+=(programs)
grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${dirs[@]}" |
  awk '
    BEGIN { r["base"] = 0; r["core"] = 1; r["app"] = 2; r["platform"] = 3; r["ui"] = 4; r["programs"] = 1; bad = 0 }
    {
      split($0, part, ":"); file = part[1]; line = part[2]
      n = split(file, seg, "/")
      layer = (seg[1] == "programs") ? "programs" : seg[2]
      if (!(layer in r)) next
      if (match($0, /"[^"]+"/)) {
        inc = substr($0, RSTART + 1, RLENGTH - 2)
        if (index(inc, "/") == 0) next
        split(inc, t, "/"); target = t[1]
        if (!(target in r)) next
        limit = (layer == "programs") ? 1 : r[layer]
        if (r[target] > limit) { print file ":" line ": " layer " includes " inc " (" target " is above " layer ")"; bad = 1 }
      } else if ($0 ~ /include[[:space:]]*<Q/ && r[layer] < 3 && layer != "programs") {
        print file ":" line ": Qt include outside platform and ui"; bad = 1
      }
    }
    END { if (!bad) print "Layers: no include points upward."; exit bad }'
