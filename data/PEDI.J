An 11-month-old boy has had diarrhea and vomiting
for three days.  Today he stopped wetting diapers
and became hard to wake.  His parents drove him in.
"He is gray, floppy and stuporous, breathing deep"
and fast.  His eyes are sunken and his fontanelle
is depressed.  His pulse is weak and slow for his
age; his hands and feet are cold.
Weight about 9 kg now; 10 kg two weeks ago.
"Two nurses have tried for an IV in his hands, feet"
and scalp: every vein is collapsed.
He is being given oxygen by mask.
No allergies.  Born at term.
What are your orders?
0
10.5
0.6
4
20
12
5
9
70
0.4
0.02
0.4
0.3
0.1
0.1
6
3870
98
0
0
0
16
0
1
48
0
40
0
0
"Severe dehydration: shock, a failing, slowing heart"
and deep acidotic breathing.
"In life, when veins fail, an intraosseous needle"
comes first; this room has none.  Here the tube is
"the drug route: INTUBATE, ventilate well (order"
"HYPERVENTILATE); if the pressure falls, EPI 0.9 MG"
ET (by tube 0.1 mg/kg; answer Y to the nurse).
Keep trying the IV (order IV); then SALINE 700 cc/hr
"(20 cc/kg per 15 min, reassessing); BICARB by gases."
Transfer to the pediatric ICU.
