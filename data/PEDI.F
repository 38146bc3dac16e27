A 6-week-old girl has had jittery spells for two
days and a long seizure this morning.  She is fed on
evaporated cow's milk mixed by her grandmother.
In the car she went blue and stopped moving; her
father breathed for her until they arrived.
"Weight 4.4 kg at birth, 4.6 kg last week."
She was born at term; her mother had no problems.
She is limp and mottled.  No pulse is felt.
A nurse has started C.P.R. and is bagging her.
The monitor leads are on.
A scalp-vein IV was started as she came in.
No allergies.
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
"Neonatal hypocalcemia (cow's milk, high phosphate):"
"seizures, then V-fib.  The long QT is the clue."
DEFIB at 2 J/kg (DEFIB 10); repeat at 20.
Shocks fail again and again while the calcium is
"low: give CALCIUM 0.5 CC IV (10% chloride) slowly,"
then shock again.
EPI 0.05 MG (0.01 mg/kg) if still no rhythm.
Check CHEMISTRY: the calcium may need repeating.
Adult energies would badly burn this tiny heart.
Transfer to the neonatal ICU.
