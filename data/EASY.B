A 66-year-old retired bus driver is brought in by
ambulance at 9:40 in the morning.  He woke at dawn
"with heavy pressure in the chest, nausea and sweats."
The paramedics found a pulse of 30 and a pressure of
"70, gave oxygen and started an IV in his left arm."
He takes only an aspirin a day; no allergies.
Weight about 80 kg.
As he is moved onto your stretcher he becomes
"gray and stops answering; the nurse calls you"
to the monitor.
The IV is running.
An old tracing in his chart shows first-degree block.
What are your orders?
0
86
12
9
40
22
4.4
9
160
1
0.15
0.6
1.2
0.6
0.3
8
3870
98
0
0
1
0
0
0
42
0.55
20
0.1
0.4
"Inferior infarction: complete heart block, then V-fib."
A block near 20 with no pulse is an arrest: C.P.R.
and EPI 1 MG every 3-5 minutes.  In life neither
"atropine nor pacing helps without a pulse.  Here, as"
"in older protocols, ATROPINE 1 MG (to 3 mg) restores"
"conduction; in life give it once a slow pulse returns,"
then pace.  Never shock the slow rhythm.  V-fib:
"DEFIB 200 at once, then 360.  V-tach with a pulse:"
sedate (MORPHINE 2 MG here; in life a short-acting
"sedative), then CARDIOVERT 100; angioplasty after."
