A 66-year-old man with heart failure was sent home
last week on a double dose of his water pill.  He
"has felt weak, with leg cramps and palpitations."
Today he collapsed at the pharmacy counter.
The pharmacist saw him fall and called for help; the
"paramedics found ventricular fibrillation, shocked"
him twice and now see a flat line.
They intubated him and started an IV.
"He takes digoxin, a water pill and no potassium."
"C.P.R. is in progress, bagged through the tube."
Down time about twelve minutes.
Weight about 75 kg.
What are your orders?
0
84
10
11
40
27
2.2
8.6
150
0.9
0.08
0.6
1.2
0.2
0.45
3
3950
97.6
0
0.002
1
0
1
3
44
0
30
0.15
0.2
Asystole after V-fib caused by hypokalemia (a
potassium near 2) from a diuretic without
potassium.  EPI 1 MG IV every 3-5 minutes.  In this
room ATROPINE 1 MG (to 3 mg) decides the outcome; at
a real bedside it is never given in asystole or PEA.
Replace potassium from the start: KCL 40 mEq/liter
"at 400 cc/hour (in life faster in arrest, 2 mEq/min"
"for 10 min, with MAGNESIUM 2 g).  V-fib: DEFIB 360;"
LIDOCAINE 100 MG.  No bicarbonate: it lowers the K+.
Check the CHEMISTRY; transfer when stable.
