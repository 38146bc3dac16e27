"Digoxin toxicity: V-tach that gives way to complete"
"block, a rising K+, nausea and yellow vision."
In life digoxin antibody fragments are the cure;
"this room has none.  V-tach with a pulse: LIDOCAINE"
100 MG IV and MAGNESIUM 2 G.  A shock may set off
"V-fib: only if he worsens, MIDAZOLAM 1 MG, then a"
"low SYNC 50.  Block with a pulse: ATROPINE 1 MG,"
then PACE 70.  INSULIN 10 UNITS with D50 1 AMP for
the K+; an NG TUBE here (in life charcoal).
"No pulse: CPR, EPI 1 MG every 3-5 min; the ICU."
