A 9-year-old boy was pulled from the bottom of a
backyard swimming pool by his older sister.  No one
knows how long he had been under; perhaps five
minutes.  A neighbour started C.P.R.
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
Near-drowning: ventricular fibrillation from
"hypoxia and severe acidosis, with mild cooling."
DEFIB at 2 J/kg (DEFIB 60); double it if it fails.
Hyperventilate through the tube.
Start an IV and give PEDIATRIC BICARB 30 MEQ
(1 mEq/kg); acidosis makes shocks fail and V-fib
return.  Check blood gases to guide more.
EPI 0.3 MG (0.01 mg/kg) IV or ET if shocks fail;
LIDOCAINE 30 MG and a drip if V-fib recurs.
WARMING for the chill.  Transfer to the ICU.
