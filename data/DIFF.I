A 25-year-old man collapsed near the finish line of
a summer marathon run in 95-degree heat.  He had
stopped sweating and was running in circles before
"he fell.  A medic found him hot and dry, with no"
"pulse, and started C.P.R."
The ambulance crew saw a flat line with bursts of
"fibrillation, intubated him and started an IV."
Transport took ten minutes.
He is healthy and trained hard for this race.
His skin is burning hot and dry.
C.P.R. is in progress.  The IV is running.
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
and ventricular fibrillation.
Take the TEMP: start COOLING at once; each minute
without a pulse above 105 F adds to brain damage.
"Asystole: EPI 1 MG and ATROPINE 1 MG, repeated."
V-fib: DEFIB 200; LIDOCAINE 100 MG and a drip.
He is acidotic from the arrest and the exertion:
"hyperventilate and give BICARB 1 AMP, by the gases."
SALINE 500 cc/hour for the dehydration.
Stop cooling near 102 F; transfer to the ICU.
