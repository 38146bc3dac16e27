A 25-year-old man collapsed near the finish line of
a summer marathon run in 95-degree heat.  He had
stopped sweating and was running in circles before
"he fell.  A medic found him hot and dry, with no"
"pulse, and started C.P.R."
The ambulance crew saw a flat line with bursts of
"fibrillation, intubated him and started an IV."
Transport took ten minutes.
He is healthy and trained hard for this race.
His skin is burning hot and dry.  He weighs about
70 kg.  C.P.R. is in progress; the IV is running.
He is ventilated through the ET tube.
What are your orders?
0
78
8
15
20
15
4.6
9
90
0.8
0.08
0.5
4
0.1
0.5
3
3870
108
0
0
1
0
1
3
48
0
30
0.05
0.1
Heat stroke (temperature near 108 F) with asystole
and V-fib; he may still sweat.  Take the TEMP and
start COOLING at once: the hot brain is damaged
fast while there is no pulse.  Stop near 102 F.
Asystole: EPI 1 MG every 3-5 minutes.  In this room
ATROPINE 1 MG decides the outcome; at a real bedside
it is never given in asystole or PEA.
"V-fib: DEFIB 360 at once; LIDOCAINE 100 MG, a drip."
Ventilate well (HYPERVENTILATE).  BICARB by the gases
is older protocol.  SALINE 500 cc/hour.
