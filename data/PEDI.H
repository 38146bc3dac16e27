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
"hands), then ventilate well (order HYPERVENTILATE)."
EPI 1.6 MG ET (by tube 0.1 mg/kg; answer Y to the
"nurse); start an IV, then EPI 0.16 MG IV (0.01"
mg/kg) every 3 to 5 minutes while asystole lasts.
"Here, as in older protocols, ATROPINE 0.8 MG ET (by"
tube 0.05 mg/kg) helps; not used in asystole today.
BICARB only for acidosis on the ABG.
"Antibiotics, then the pediatric ICU."
