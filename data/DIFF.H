A 55-year-old man on dialysis for diabetic kidney
failure came in because his legs were weak and he
felt his heart 'fluttering'.  He missed his last
two dialysis sessions after a family quarrel.
He takes insulin and pills for his blood pressure.
While the triage nurse took his history he became
pale and sweaty and his pulse became very fast.
He is now unresponsive; no pressure can be measured.
"The monitor shows a wide, slurred, fast rhythm."
An IV has been started in his right arm; there is
a dialysis fistula in his left.
Weight about 70 kg.  No allergies.
What are your orders?
0
82
10
2
30
15
8.3
8.2
250
1.1
0.05
0.8
0.8
0.3
0.35
2
3870
98.2
0
0
1
0
0
0
26
0
110
0.05
0.2
Hyperkalemia (potassium near 8.5) from missed
"dialysis, with a wide, sine-wave V-tach."
"Shocks often fail, and block follows, while K+ is"
"high.  First CALCIUM 1 GRAM IV (10 cc of 10%),"
repeated if the complexes stay wide; then BICARB
1 AMP and a GLUCOSE-INSULIN drip to move potassium
into the cells.
Then CARDIOVERT 200.  Check the CHEMISTRY.
Never give potassium; do not use the fistula arm.
Transfer for emergency dialysis.
