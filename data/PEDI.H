A 4-year-old girl has had a sore throat and fever
since this morning.  Her mother brought her in
because she would not swallow and was drooling.
"In triage she sat bolt upright, leaning forward,"
with a soft high-pitched noise on every breath.
"Waiting for the X-ray she suddenly slumped, went"
blue and stopped breathing.  Bag and mask will not
move air well.
She is otherwise healthy.  Weight about 16 kg.
Her heart slowed and then stopped as the team
arrived.  C.P.R. has been started.
No IV yet.
What are your orders?
0
19
1
19
50
20
4.2
9.2
120
1
0.02
0.4
0.3
0.1
0.5
3
3870
102.2
0
0
0
0
0
2
38
0
10
0
0
Epiglottitis: the airway closed; hypoxic asystole.
"INTUBATE at once (a small tube, the most skilled"
"hands); in life a bag-mask may fail here, and a failed"
intubation means a surgical airway.  This room does
not show it: the tube hardly changes the outcome.
"EPI 1.6 MG ET (0.1 mg/kg), then EPI 0.16 MG IV every"
3-5 min.  Here ATROPINE 0.8 MG ET decides the outcome;
in life never in asystole or PEA.  BICARB by the ABG
"is older protocol.  A drooling, tripoding child is"
"never sent to X-ray.  Antibiotics, the pediatric ICU."
