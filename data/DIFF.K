A 75-year-old widow was found by the mailman lying
on her kitchen floor.  The house was unheated; the
gas had been cut off for unpaid bills.  She had
probably been there since the day before.
"She is stiff, pale and icy cold.  She does not"
"respond, and breathes slowly and shallowly."
"Her pulse is very slow and hard to feel, then"
the nurse loses it altogether.
She has mild diabetes and takes a thyroid pill.
The paramedics started an IV with warm saline.
C.P.R. has been started.
Weight about 53 kg.
What are your orders?
0
59
6
10
20
20
4.4
9
200
0.85
0.04
0.2
0.6
0.2
0.7
6
3870
87.5
0
0
1
0
0
1
42
0
40
0.05
0.1
Accidental hypothermia (near 87 F): the cold heart
"is slow and stiff, and fibrillates when disturbed."
Take the TEMP with a low-reading thermometer and
"start WARMING at once (in arrest, in life: by"
"extracorporeal support).  Intubate gently; ventilate."
While she is this cold space EPI 1 MG to every 6-10
minutes.  V-fib: DEFIB 360; after three failed
"shocks warm above 86 F first.  Here, as in older"
"protocols, BRETYLIUM 250 MG (no longer used) helps;"
today: amiodarone once she is above 86 F.
