A 67-year-old woman came in with indigestion and
vomiting since last night.  In triage her pulse was
36 and regular and her pressure 80.
She has diabetes and takes tablets for it.
Her feet are swollen; she takes a water pill.
She was put on a stretcher with monitor leads and
an IV was started in her right hand.
"While you were reading the triage note, she said she"
felt faint and went limp.  The nurse can no longer
feel a pulse and has started C.P.R.
The IV is running.
No allergies.
What are your orders?
0
78
10
11
15
22
4.5
9
210
1
0.14
0.6
1.3
0.4
0.35
7
3870
98.2
0
0
1
0
0
0
40
0.34
22
0.1
0.4
Inferior infarction with second-degree (2:1) AV
"block, then ventricular fibrillation."
The 2:1 block halves the rate and the pressure is
"lost: give ATROPINE 1 MG IV, repeat to 2 mg total."
An ISUPREL drip is the next step if block persists.
"When V-fib appears, DEFIB 200 immediately, 360 if"
the first shock fails.
LIDOCAINE 100 MG and a 2 mg/min drip prevent more
V-fib; they do not worsen this block.
Transfer to the coronary unit when stable.
