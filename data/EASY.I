A 68-year-old woman felt her heart pounding while
gardening this afternoon.  Since then she has been
dizzy and short of breath and nearly fainted twice.
She has had an overactive thyroid treated years ago
and takes nothing regularly now.
"She is pale and anxious, her pulse is fast and"
"completely irregular, and her pressure is low."
Her lungs are clear; her tongue is dry.
She is awake and answers questions sensibly.
The nurse has started an IV in her left hand.
She drank little today in the heat.
No allergies.  No chest pain.  Weight about 60 kg.
What are your orders?
2
66
8
15
50
24
4
9
120
0.8
0
0.4
0.3
0.2
0
5
0
98.8
0
0
1
0
0
0
40
0
20
0
0
Atrial fibrillation with a rapid ventricular rate
(near 170): the fast rate itself lowers the pressure.
A pressure near 70 makes her unstable: MORPHINE 2 MG
"(in life a short-acting sedative), then CARDIOVERT"
"200 (synchronized in life); here AF returns at once."
"Slow the ventricles: DIGOXIN 0.5 MG IV, 0.25 mg more"
if still fast (in life it takes hours; amiodarone
"is the other choice, not stocked here).  VERAPAMIL"
drops the pressure further.  She is dry: SALINE.
Transfer when the rate is near 100 and BP good.
