An 82-year-old woman was found by her neighbor
"sitting in the dark, confused, saying the lights"
looked yellow.  She has vomited for two days.
Her pill organizer shows she has been taking her
heart pill (digoxin) three times a day instead of
once since her new glasses came.
She has heart failure and takes a water pill too.
On arrival her pulse was 30 and regular and she
was barely responsive; now the pulse has faded.
C.P.R. has been started.
Her veins are tiny and fragile: the IV attempts
have all failed.  Weight about 50 kg.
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
"heart both blocked (2:1, too slow for a pulse) and"
irritable.  No IV (in life: intraosseous access).
INTUBATE; by tube 2 to 2.5 times the IV dose: EPI
"2 MG ET every 3-5 min and ATROPINE 2 MG ET.  Here,"
"as in older protocols, atropine helps, and so does"
LIDOCAINE 100 MG ET for PVC's once the rate is over
"50 (today: atropine with a pulse, PVC's left alone)."
"V-fib: DEFIB 360 (full energy), LIDOCAINE, a drip."
Keep K+ normal.  Today: digoxin antibody (none here).
