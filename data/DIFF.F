An 82-year-old woman was found by her neighbour
"sitting in the dark, confused, saying the lights"
looked yellow.  She has vomited for two days.
Her pill organizer shows she has been taking her
heart pill (digoxin) three times a day instead of
once since her new glasses came.
She has heart failure and takes a water pill too.
On arrival her pulse is 30 and irregular and she
is barely responsive; now the pulse fades away.
C.P.R. has been started.
Her veins are tiny and fragile: the IV attempts
have all failed.  Weight about 48 kg.
What are your orders?
0
56
6
20
5
22
5
9
130
0.85
0.04
0.8
0.5
0.3
0.45
8
3870
97.8
0
0.034
0
14
0
1
36
0.1
50
0.1
0.1
"Digoxin toxicity: nausea, yellow vision, and a"
heart that is both blocked and irritable.
Complete block gives no pressure.  There is no IV:
"INTUBATE and give ATROPINE 1 MG down the ET tube,"
repeated to 2 mg; EPI 1 MG ET while no pulse.
"Watch for V-tach and V-fib: LIDOCAINE 50 MG ET, or"
"IV when the line is in, with a drip."
Do not give calcium or more digoxin; keep the
potassium normal.  Digoxin antibody is not stocked.
"Shock only for V-fib, at low energy (DEFIB 100)."
