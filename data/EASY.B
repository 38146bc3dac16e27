A 66-year-old retired bus driver is brought in by
ambulance at 9:40 in the morning.  He woke at dawn
"with heavy pressure in the chest, nausea and sweats."
The paramedics found a pulse of 30 and a pressure of
"70, gave oxygen and started an IV in his left arm."
He takes only an aspirin a day; no allergies.
As he is moved onto your stretcher he becomes
grey and stops answering.  The monitor shows a slow
rhythm and the nurse cannot feel a pulse.
C.P.R. has been started.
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
Inferior myocardial infarction with complete heart
"block, then ventricular fibrillation."
Complete block at a rate near 20 gives no pressure:
give ATROPINE 1 MG and repeat it (up to 2-3 mg).
"If block persists, an ISUPREL drip helps; no pacer"
is free in the ICU.
"When V-fib appears, DEFIB 200 at once, 360 if needed."
"After the shock, LIDOCAINE 100 MG and a 2 mg/min drip"
prevent recurrence; they do not worsen the block here.
Do not shock a rhythm that has a pulse.
