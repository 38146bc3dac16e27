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
The heart itself is healthy: DEFIB at once at
"2 J/kg (DEFIB 80), then 4 J/kg (160) if needed.  The"
trap is delay: a collapse after a blow is V-fib
until the monitor shows otherwise; shock at once.
This room counts over 8 J/kg (320) as harm; today up
to 10 J/kg or the adult dose.  EPI 0.4 MG IV (0.01
mg/kg) every 3-5 min if shocks fail; LIDOCAINE 40 MG
(1 mg/kg) if V-fib recurs.  Then the pediatric ICU.
