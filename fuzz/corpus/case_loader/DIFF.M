A 78-year-old man with heart failure has been
nauseated and off his food for a week.  His
"daughter found him confused this morning, seeing"
yellow halos around the lights.
He takes digoxin and a water pill; last month his
kidneys were found to be failing and his doctor
planned to lower the digoxin dose.
On arrival he is grey and sweaty.  His pulse is very
"fast, then slow; the monitor shows a wide fast"
rhythm changing shape from beat to beat.
His pressure is 70.
The nurse has started an IV.  Weight about 65 kg.
What are your orders?
0
76
10
8
50
21
5.2
9
140
0.9
0.06
0.6
0.8
0.4
0.45
2
3870
98
0
0.024
1
0
0
0
38
0.15
60
0.1
0.2
Digoxin toxicity: the V-tach that changes shape
and the block that follows it are both digitalis
effects; nausea and yellow vision are the clues.
LIDOCAINE 100 MG IV and a drip of 2 mg/min treat
the V-tach; CARDIOVERT at low energy (50) only if
"it persists, since shocks may set off V-fib."
"When block appears: ATROPINE 1 MG, repeated once;"
an ISUPREL drip at a low rate if still slow.
No calcium and no more digoxin; keep K+ normal.
Digoxin antibody is not stocked.  Transfer to ICU.
