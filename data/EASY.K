A 70-year-old man has had crushing chest pain for
four hours but waited for his son to drive him in.
In the car he became confused and sweaty.
"At the door he is cold, gray and mottled, with a"
"pressure of 70 and a weak, fast pulse; his lungs"
crackle to the shoulder blades.
"As the nurse starts an IV he arches, stiffens and"
stops breathing.  The monitor alarm sounds.
He had a heart attack three years ago and takes
heart pills and a water pill.  No allergies.
The IV is in and running.  Weight about 80 kg.
C.P.R. has been started.
What are your orders?
0
90
12
13
25
22
4.4
9
170
1
0.12
0.6
0.8
0.2
0.25
1
3950
98
0
0
1
0
0
1
44
0
30
0.55
0.2
A large anterior infarction with cardiogenic shock
"(a failing pump), then ventricular fibrillation."
DEFIB 200 at once; 360 if it fails.
After conversion the pump still fails and the
pressure stays low.  In life: norepinephrine and
urgent angioplasty.  Here DOPAMINE 10 mcg/kg/min and
DOBUTAMINE 5 to 10 support the pump.  Wet lungs: no
"fluid beyond TKO, though this room does not show the"
"harm of more.  Here, as in older protocols, LIDOCAINE"
100 MG and 2 mg/min hold the rhythm (optional today).
