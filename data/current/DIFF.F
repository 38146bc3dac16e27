"Digoxin toxicity: nausea, yellow vision, and a heart"
both blocked (too slow for a pulse) and irritable.
"No vein: IO now (one minute), not drugs by the tube."
"No pulse: CPR and EPI 1 MG IO at once, every 3-5 min;"
no atropine while pulseless; PACE 70 may be tried.
"V-tach with a pulse: LIDOCAINE 50 MG, MAGNESIUM 2 G;"
"pulseless V-tach or V-fib: DEFIB 200 as always."
"Slow with a pulse: ATROPINE 1 MG, then PACE 70.  In life"
digoxin antibody fragments are the cure (none here).
"Pressure low: SYNC 50 (MIDAZOLAM 1.5 MG if awake); ICU."
