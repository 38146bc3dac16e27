A 26-year-old dancer collapsed at rehearsal.  Her
room-mate says she has been vomiting after meals for
"months to stay thin, and takes laxatives and water"
pills every day.  She complained of cramps and
palpitations this morning.
"She is very thin, with sunken cheeks and scarred"
knuckles.  She is awake but confused.
The monitor shows frequent extra beats.
Her pressure is 60; her pulse is slow and irregular.
The nurses could not start an IV: her veins are
tiny and collapsed.  They are still trying.
Weight about 42 kg.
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
"vomiting, laxatives and diuretics, with alkalosis."
The irritable heart throws PVC's and soon V-tach
and V-fib.  There is no IV for many minutes:
INTUBATE and give LIDOCAINE 50 MG down the ET tube;
repeat it.  DEFIB 100 (2 J/kg) for V-fib.
"When the IV is in: KCL 60 mEq/liter at 500 cc/hour,"
and a LIDOCAINE DRIP.  Do not give bicarbonate: it
lowers the potassium further.
Check the CHEMISTRY; transfer when the K+ rises.
