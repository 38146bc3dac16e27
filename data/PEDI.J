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
16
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
In life an intraosseous needle goes in at once when
veins fail; this room has none: keep ordering the IV.
Then SALINE 20 cc/kg over 5-10 minutes (180 cc: here
"about 1350 cc/hour), repeated while perfusion is poor."
No bicarbonate: fluid treats the cause of the acidosis.
Check DEXTROSTIX.  The tube and EPI 0.9 MG ET only if
he arrests or the rate falls under 60 with poor flow.
Pediatric ICU only once his rate suits 11 months.
