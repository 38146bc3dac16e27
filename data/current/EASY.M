"Inferior infarction with 2:1 AV block, then V-fib."
The block halves the rate; with no pulse it is an
"arrest (PEA): CPR and EPI 1 MG at once, every 3-5 min."
No atropine while there is no pulse.
"Pulse back but slow: ATROPINE 1 MG (to 3 mg) often"
"works in an inferior block; if not, PACE 70"
(MIDAZOLAM 1 MG first if she is awake) or EPI DRIP.
"V-fib: DEFIB 200 at once; AMIODARONE 300 MG after the"
third shock.  Never shock the slow rhythm.
"Once stable, transfer for urgent angioplasty."
