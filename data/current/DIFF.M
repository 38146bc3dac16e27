"Digoxin toxicity: V-tach that gives way to complete"
"block, a rising K+, nausea and yellow vision."
In life digoxin antibody fragments are the cure;
"this room has none.  V-tach with a pulse: LIDOCAINE"
100 MG IV and MAGNESIUM 2 G.  A shock may set off
"V-fib: if he clouds or the BP falls, SYNC 50 (if awake,"
"MIDAZOLAM 2 MG first).  No pulse: EPI 1 MG (PACE 70"
"may be tried); with a pulse ATROPINE 1 MG, then PACE 70."
INSULIN 10 UNITS with DEXTROSE 1 AMP for the K+; an
NG TUBE here (in life charcoal).  Then the ICU.
