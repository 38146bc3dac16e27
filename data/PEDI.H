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
Epiglottitis with complete airway obstruction and
hypoxic asystole.
The airway comes first: INTUBATE at once (a small
"tube, by the most skilled person present)."
Then EPI 0.16 MG (0.01 mg/kg) down the ET tube;
ATROPINE 0.3 MG (0.02 mg/kg) ET or IV.
Hyperventilate.  Start an IV; repeat EPI every
3 to 5 minutes while asystole lasts.
PEDIATRIC BICARB 16 MEQ after a few minutes.
Antibiotics and the pediatric ICU afterwards.
