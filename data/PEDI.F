A 6-week-old girl has had jittery spells for two
days and a long seizure this morning.  She is fed on
evaporated cow's milk mixed by her grandmother.
A clinic ECG yesterday for the jitters showed a long
QT interval; the blood tests are not back yet.
In the car she went blue and stopped moving; her
father breathed for her until they arrived.
Weight 4.7 kg last week; 4.4 kg at birth.
She is limp and mottled.  No pulse is felt.
A nurse has started C.P.R. and is bagging her.
A scalp-vein IV was started as she came in.
The monitor leads are on.  No allergies.
What are your orders?
0
5.5
0.3
7
45
20
4.6
3.5
80
1
0.01
0.4
1
0.1
0.1
1
3870
97.6
0
0
1
0
0
1
34
0
8
0
0
"Infant hypocalcemia (cow's milk, high phosphate):"
"seizures, then V-fib.  The long QT was the clue."
"DEFIB at once at 2 J/kg (DEFIB 10), then 4 J/kg (20)."
While the calcium is this low shocks keep failing:
"give CALCIUM 1 CC IV (calcium chloride 10%, 20"
"mg/kg) straight after the first, then shock again."
EPI 0.05 MG IV (0.01 mg/kg) every 3 to 5 minutes
if there is still no pulse.
CHEMISTRY shows the calcium: repeat it only if low.
Transfer to the pediatric ICU.
