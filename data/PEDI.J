An 11-month-old boy has had diarrhea and vomiting
for three days.  Today he stopped wetting diapers
and became hard to wake.  His parents drove him
in; on the way his breathing became irregular.
"He is grey, floppy and barely breathing.  His eyes"
are sunken and his fontanelle is depressed.
His pulse is slow and very weak.
Weight last month 9.5 kg.
"Two nurses have tried for an IV in his hands, feet"
and scalp: every vein is collapsed.
He is being ventilated with bag and mask.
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
0.5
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
Severe dehydration with hypoxic bradycardia; the
veins are collapsed and an IV will take long.
INTUBATE and hyperventilate.  The ET tube is your
"route for drugs: EPI 0.1 MG ET, ATROPINE 0.2 MG"
"ET, repeated as needed (lidocaine and naloxone"
also go down the tube; bicarbonate does not).
Keep trying for the IV (order IV; the nurse will
"tell you when it is in), then SALINE 500 cc/hour"
and PEDIATRIC BICARB 10 MEQ for the acidosis.
Transfer to the pediatric ICU.
