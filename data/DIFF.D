A 60-year-old man had his thyroid gland removed for
cancer four days ago and went home yesterday.
Since last night his hands and lips have tingled
and his fingers cramp into claws; this morning his
"wife found him confused, with a twitching face."
In the ambulance he had a seizure.
He takes no medicines except thyroid hormone.
"On arrival he is unresponsive and not breathing,"
"with a faint, very fast pulse and no pressure."
"The monitor shows a wide, rapid rhythm."
The paramedics started an IV.
Weight about 80 kg.  No allergies.
What are your orders?
0
88
10
9
15
23
4.2
4
120
1
0.05
1
0.5
0.2
0.2
2
3870
98.2
0
0
1
0
0
0
40
0
18
0
0.1
Severe hypocalcemia after thyroid surgery (the
parathyroid glands were removed or bruised).
"Tingling, cramps and a seizure after neck surgery"
are the clues; the low calcium makes the heart
"irritable and weak, and sets off V-tach."
"No pressure, no breathing: treat as pulseless V-tach:"
"DEFIB 360 at once, then CALCIUM 1 GRAM IV (10 cc of"
10% chloride): while it is this low shocks may fail.
Repeat calcium by the CHEMISTRY.  LIDOCAINE 100 MG
and a drip (optional today) hold it; then the ICU.
