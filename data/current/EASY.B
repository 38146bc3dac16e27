"Inferior infarction: complete heart block, then V-fib."
"A block near 20 with no pulse is an arrest (PEA):"
"C.P.R. and EPI 1 MG at once, then every 3-5 minutes;"
no atropine while there is no pulse.  Still pulseless
"after EPI: PACE 70 may be tried, CPR going on."
"Pulse back but slow and low: ATROPINE 1 MG (to 3 mg);"
"if it fails, PACE 70 (MIDAZOLAM 2 MG first if he is"
"awake).  V-fib: DEFIB 200; AMIODARONE 300 MG after the"
"third shock.  V-tach with a pulse: MIDAZOLAM 2 MG,"
then SYNC 100.  Then urgent angioplasty.
