A 3-year-old girl was found by her grandmother with
an open bottle of slow-release potassium tablets;
about 20 are missing.  That was an hour ago.
She vomited once in the car and then became drowsy
"and pale.  On arrival she is floppy, with a weak,"
very fast pulse.  Her weight is about 14 kg.
She has always been healthy.
The grandmother takes the tablets with her water
pill.  The nurse has started an IV in the left foot.
"The monitor shows a wide, fast rhythm."
Breathing is shallow but regular.
No allergies.
What are your orders?
1
16
0.8
18
20
22
7.2
9
110
1
0.02
0.5
1
0.3
0.6
2
3870
98.6
0
0
1
0
0
0
36
0
12
0
0.1
Potassium poisoning: tablets still in the stomach
keep raising the serum potassium.
Put down an NG TUBE at once to empty the stomach.
Treat the potassium: CALCIUM 1.5 CC IV (calcium
chloride 10%) protects the heart; PEDIATRIC BICARB
14 MEQ and a GLUCOSE-INSULIN drip drive potassium
into the cells.  Check the CHEMISTRY.
"The wide V-tach: CARDIOVERT at 1 to 2 J/kg (28),"
after the calcium.  Lidocaine helps little here.
Transfer to the pediatric ICU for dialysis.
