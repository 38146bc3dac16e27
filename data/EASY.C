A 52-year-old woman collapsed at the shopping mall.
A bystander began C.P.R. within a minute or two;
the paramedics arrived six minutes later and found
ventricular fibrillation.  They shocked her twice at
"200 and 300 joules without success, put in an"
endotracheal tube and started an IV.
Her husband says she has had angina for a year and
takes nitroglycerin under the tongue.
"She arrives with C.P.R. in progress, ventilated by"
bag through the tube.  The IV is running.
Transport took eight minutes.  Weight about 70 kg.
She has no pulse and is not breathing on her own.
What are your orders?
0
76
10
16
5
17
4
8.8
130
1
0.2
0.5
1
0.2
0.45
1
3870
97.8
0
0
1
0
1
4
40
0
16
0.05
0.2
Refractory ventricular fibrillation after a longer
arrest: the heart is irritable and acidotic.
Shock again at once with full energy (DEFIB 360).
EPI 1 MG every 3-5 minutes; after the third shock
"LIDOCAINE 100 MG IV (amiodarone today; none here),"
then shock again: it lowers the irritability.
"Ventilate well (HYPERVENTILATE), draw gases.  Here,"
"as in older protocols, BICARB 1 AMP if HCO3 is 15 or"
less; today none in arrest for acidosis alone.  A
LIDOCAINE DRIP 2 mg/min holds it (optional today).
