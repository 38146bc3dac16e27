A 55-year-old man collapsed at the dinner table an
hour after a bout of chest pain he blamed on
"indigestion.  His son, a lifeguard, started C.P.R."
"The paramedics found a wide, fast rhythm with only"
"a faint pulse, started an IV and brought him"
straight in.  Transport took five minutes.
He has diabetes and high cholesterol and takes
tablets for both; no allergies.  Weight about 80 kg.
"He is gray and barely responds.  He breathes, but"
the pulse at his neck comes and goes.
The IV in his right arm is running well.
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
"Ventricular tachycardia from an acute infarction,"
"with barely a pulse (pressure near 30, stuporous)"
"or none: treat it as pulseless V-tach, like V-fib:"
"DEFIB 200 at once, then 300-360 if needed.  This"
room does not show the harm of waiting at a pressure
of 30: in life every minute of it injures the brain.
EPI 1 MG every 3-5 minutes while there is no pulse.
After the third shock LIDOCAINE 100 MG IV (today
amiodarone; none here); a drip is optional today.
Intubate if he stays stuporous; urgent angioplasty.
