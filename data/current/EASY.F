"Complete heart block with Stokes-Adams attacks: a"
"rate near 20 gives no pulse, so it is an arrest."
"C.P.R., an IV (IO if it fails), EPI 1 MG at once and"
every 3-5 min while pulseless; no atropine then.
"Pulse back but slow: ATROPINE 1 MG (to 3 mg) often"
fails in complete block; then PACE 70 (MIDAZOLAM 1 MG
"first if she is awake) or an EPI DRIP, 2-10 mcg/min."
"Never shock the slow rhythm.  V-fib: DEFIB 200."
"The faints with twitching were the clue: no flow."
Transfer for a permanent pacemaker once paced.
