A 55-year-old man on dialysis for diabetic kidney
failure came in because his legs were weak and he
felt his heart 'fluttering'.  He missed his last
two dialysis sessions after a family quarrel.
He takes insulin and pills for his blood pressure.
While the triage nurse took his history he became
pale and sweaty and his pulse became very fast.
"He is now unresponsive and not breathing, with a"
faint pulse; no pressure can be measured.  The
"monitor shows a wide, slurred, fast rhythm."
An IV has been started in his right arm; there is
a dialysis fistula in his left.  Weight about 75 kg.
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
"No pressure, no breathing: pulseless, DEFIB 360 now."
While the potassium is this high the shock may
"fail: give CALCIUM 1 GRAM IV (10 cc of 10% chloride)"
"straight after, and shock again; repeat it while the"
complexes stay wide.  Then BICARB 1 AMP and a
GLUCOSE-INSULIN drip move potassium into the cells.
Check the CHEMISTRY.  Never give potassium; do not
use the fistula arm.  Transfer for dialysis.
