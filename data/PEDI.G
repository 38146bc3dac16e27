A 9-year-old boy was pulled from the bottom of a
backyard swimming pool by his older sister.  No one
knows how long he had been under; perhaps five
minutes.  A neighbor started C.P.R.
The paramedics intubated him and ventilated him;
they found fibrillation but their child paddles
"were missing, so they did not shock him."
He is otherwise healthy.  Weight about 30 kg.
Water came up the tube during the ride.
He is cold and blue.  C.P.R. is in progress.
No IV yet.
Down time with C.P.R. about twelve minutes.
What are your orders?
0
35
2
16
30
13
4
9
140
1
0.03
0.4
0.8
0.1
0.5
1
3870
94.5
0
0
0
0
1
3
40
0
14
0.05
0.1
Drowning: V-fib from hypoxia and acidosis; mild chill.
Ventilate well via the tube (order HYPERVENTILATE):
oxygen is what he lacks most.
"DEFIB at once at 2 J/kg (DEFIB 60), then 4 J/kg (120)."
"Start an IV: EPI 0.3 MG IV (0.01 mg/kg), or 2.5 MG by"
"tube (0.1 mg/kg; 2.5 at most), repeated if shocks fail."
"Here, as in older protocols, PEDIATRIC BICARB 30 MEQ"
by the ABG; today none for acidosis alone in arrest.
LIDOCAINE 30 MG (1 mg/kg) and a drip if V-fib recurs.
WARMING for the chill; then the pediatric ICU.
