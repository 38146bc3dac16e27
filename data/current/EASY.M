"Inferior infarction with 2:1 AV block, then V-fib."
The block halves the rate; with no pulse it is an
"arrest (PEA): CPR and EPI 1 MG at once, every 3-5 min;"
no atropine while there is no pulse.  Still pulseless
"after EPI: PACE 70 may be tried, CPR going on."
"Pulse back but slow: ATROPINE 1 MG (to 3 mg) often"
"works in an inferior block; if not, PACE 70"
(MIDAZOLAM 2 MG first if she is awake).
"V-fib: DEFIB 200; AMIODARONE 300 MG after the third"
"shock.  Once stable, transfer for urgent angioplasty."
