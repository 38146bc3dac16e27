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
No allergies.  Weight about 70 kg.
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
"Inferior infarction with 2:1 AV block, then V-fib."
The 2:1 block halves the rate; with no pulse it is
"an arrest: C.P.R., EPI 1 MG every 3-5 minutes.  In"
life neither atropine nor pacing helps without a
"pulse; once a slow pulse returns: atropine 1 mg, then"
"pacing.  Here, as older protocols held, ATROPINE 1 MG"
(to 3 mg) restores conduction.  Never shock the slow
"rhythm.  V-fib: DEFIB 200 at once, 360 next.  V-tach"
with a pulse: MORPHINE 2 MG (in life a short-acting
"sedative), CARDIOVERT 100; then angioplasty."
