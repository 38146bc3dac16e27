A 70-year-old man has had crushing chest pain for
four hours but waited for his son to drive him in.
In the car he became confused and sweaty.
"At the door he is cold, grey and mottled, with a"
"pressure of 70 and a weak, fast pulse; his lungs"
crackle to the shoulder blades.
"As the nurse starts an IV he arches, stiffens and"
stops breathing.  The monitor alarm sounds.
He had a heart attack three years ago and takes
heart pills and a water pill.  No allergies.
The IV is in and running.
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
"A large anterior infarction with cardiogenic shock,"
then ventricular fibrillation.
DEFIB 200 at once; 360 if it fails.
After conversion the pump is still failing and the
pressure stays low: start DOPAMINE at about 10
"micrograms/kg/min, and add DOBUTAMINE (5 to 10)"
to strengthen contraction.
LIDOCAINE 100 MG and a 2 mg/min drip prevent more
V-fib.  No fluids beyond TKO: the lungs are wet.
Transfer to the coronary unit once BP is over 90.
