A 55-year-old man collapsed at the dinner table an
hour after a bout of chest pain he blamed on
"indigestion.  His son, a lifeguard, started C.P.R."
"The paramedics found a wide, fast rhythm with no"
"pulse they could feel, started an IV and brought"
him straight in.  Transport took five minutes.
He has diabetes and high cholesterol.
He takes tablets for both.  No allergies.
On arrival C.P.R. is still in progress.
The IV in his right arm is running well.
He is not breathing on his own.
He was down for about seven minutes in all.
What are your orders?
0
88
12
19
45
21
4.2
9
180
1
0.15
0.6
0.5
0.2
0.35
2
0
97.8
0
0
1
0
0
3
42
0
22
0.3
0.2
Pulseless ventricular tachycardia from an acute
myocardial infarction.
V-tach without a useful pulse is treated like
"V-fib: DEFIB 200 at once, then 300-360 if needed."
Give LIDOCAINE 100 MG IV early; it makes the next
shock work and keeps V-tach and V-fib away.
Follow with a LIDOCAINE DRIP at 2 mg/min.
EPI 1 MG every few minutes while there is no pulse.
BRETYLIUM 350 MG is the next drug if V-tach recurs.
Intubate; transfer to the ICU when stable.
