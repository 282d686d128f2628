#!/bin/sh
# expect-shown-board.sh PROGRAM ARGS...: runs a duel with --show-lost and passes when it shows at
# least one match, each followed by a whole board (17 rows, 121 holes).
"$@" 2>&1 >/dev/null | awk '
  /^match [0-9]+: A on seat [0-5], / { if (rows > 0) bad = 1; ++shown; rows = 17; holes = 0; next }
  rows > 0 { --rows; holes += gsub(/[.0-5]/, ""); if (rows == 0 && holes != 121) bad = 1; next }
  { bad = 1 }
  END { exit !(shown > 0 && rows == 0 && !bad) }'
