A 12-year-old boy was hit in the chest by a pitched
baseball at a Little League game.  He took two
"steps, fell and stopped breathing.  His coach, a"
"fireman, started C.P.R. at once."
The paramedics arrived in four minutes and rushed
"him here without shocking him, since their"
defibrillator was not working.
He has always been healthy and athletic.
Weight about 40 kg.
C.P.R. is in progress on arrival.
There is a bruise over his breastbone.
No IV yet.
What are your orders?
0
47
3
17
15
22
4
9.4
120
1
0.02
0.4
0.8
0.1
0.5
1
3870
98.4
0
0
0
0
0
2
40
0
12
0
0
Commotio cordis: a blow to the chest at the wrong
moment of the heartbeat sets off V-fib.
The heart itself is healthy: DEFIB at 2 J/kg
"(DEFIB 80), and double the energy (160) if needed."
Adult energies (300-360) are too much for a child
of 40 kg: they burn the heart muscle.
Start an IV afterwards; LIDOCAINE 40 MG (1 mg/kg)
"if V-fib recurs, then a drip of 1 mg/min."
EPI 0.4 MG only if shocks fail.
Transfer to the pediatric ICU for observation.
