A 3-year-old girl was found by her grandmother with
an open bottle of slow-release potassium tablets;
about 20 are missing.  That was an hour ago.
"She vomited once in the car.  Now she is pale,"
"sweaty and frightened, with a weak, very fast pulse."
Her weight is about 14 kg.
She has always been healthy.
The grandmother takes the tablets with her water
pill.  The nurse has started an IV in the left foot.
"The monitor shows a wide, fast rhythm."
She is awake and breathing well.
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
Potassium poisoning: tablets still in the gut keep
raising the potassium; the wide V-tach is its sign.
"CALCIUM 2.8 CC IV (10% chloride, 20 mg/kg; in life"
"gluconate in a small vein, 60 mg/kg) protects the"
heart; PEDIATRIC BICARB 14 MEQ (1 mEq/kg) and a
GLUCOSE-INSULIN drip move potassium into cells.
V-tach with a weak pulse: MORPHINE 0.7 MG here (in
"life a short-acting sedative), CARDIOVERT 14 (1 J/kg)"
then 28.  CHEMISTRY.  An NG TUBE stops absorption
(in life whole-bowel irrigation); then ICU dialysis.
