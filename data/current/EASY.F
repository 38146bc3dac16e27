"Complete heart block with Stokes-Adams attacks: a"
"rate near 20 gives no pulse, so it is an arrest."
"C.P.R., an IV (IO if it fails), EPI 1 MG at once and"
every 3-5 min while pulseless; no atropine then.
"Still pulseless after EPI: PACE 70 may be tried."
"Pulse back but slow: ATROPINE 1 MG (to 3 mg) often"
"fails in complete block: PACE 70 (MIDAZOLAM 1.5 MG"
first if she is awake) or an EPI DRIP.
Never shock the slow rhythm; the twitching faints
were the clue.  Transfer for a permanent pacemaker.
