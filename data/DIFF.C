A 26-year-old dancer collapsed at rehearsal.  Her
roommate says she has been vomiting after meals for
"months to stay thin, and takes laxatives and water"
pills every day.  She complained of cramps and
palpitations this morning.
"She is very thin, with sunken cheeks and scarred"
knuckles.  She is awake but confused.
The monitor shows frequent extra beats.
"Her pressure is 60; her pulse is slow, about 40."
The nurses could not start an IV: her veins are
tiny and collapsed.  They are still trying.
Weight about 43 kg.
What are your orders?
0
49
4
16
10
33
1.7
8.8
90
0.85
0.05
1
0.35
0.2
0.35
6
3870
97.8
0
0
0
15
0
0
36
0
28
0
0.1
Severe hypokalemia (potassium near 1.3) from
"vomiting, laxatives and diuretics, with alkalosis:"
"an irritable heart (PVC's, then V-tach, V-fib).  No"
IV for many minutes (in life: go intraosseous); do
not intubate her while awake just for a drug route.
"V-fib: DEFIB 200, then 360 (adult energies do not go"
"by weight); INTUBATE, EPI 2 MG ET, LIDOCAINE 100 MG ET."
IV in: KCL 40 mEq/liter at 500 cc/hour (in life in
"arrest faster, 2 mEq/min for 10 min, with MAGNESIUM"
2 g; none here).  LIDOCAINE DRIP; no bicarbonate.
