A 78-year-old man with heart failure has been
nauseated and off his food for a week.  His
"daughter found him confused this morning, seeing"
"yellow halos around the lights, beside an open"
bottle of his digoxin: he may have taken extra.
He also takes a water pill; his kidneys are
failing.  A potassium drawn at the door is 5.5.
He is gray and sweaty but awake; his pressure is
"about 60.  The monitor shows a wide, fast, regular"
"rhythm; his pulse is very fast, then very slow."
The nurse has started an IV.
Weight about 70 kg.
What are your orders?
1
76
10
8
50
21
5.2
9
140
0.9
0.04
0.6
0.4
0.4
0.45
2
3950
98
0
0.059
1
0
0
0
38
0.15
60
0.1
0.2
Digoxin toxicity: V-tach that gives way to complete
"block, a rising potassium, nausea, yellow vision."
LIDOCAINE 100 MG IV and a drip of 2 mg/min for the
"V-tach; a shock may set off V-fib (if one is needed,"
sedate him first).  An NG TUBE stops absorption
(today: activated charcoal); GLUCOSE-INSULIN for
"the potassium.  Block with no pulse: EPI 1 MG; here,"
"as in older protocols, ATROPINE 1 MG twice helps"
(today: only with a pulse).  Still slow: EPI DRIP
0.1 mcg/kg/min.  Today: digoxin antibody (none here).
