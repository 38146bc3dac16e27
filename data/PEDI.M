A 6-year-old girl has had a cold for a week and for
"two days has been tired, pale and short of breath"
climbing stairs.  Tonight she vomited and her mother
found her breathing fast and grunting.
"In the ER her pulse was 160 and weak, her liver was"
enlarged and her lungs crackled.  An IV was started.
While the chest X-ray was being taken she cried
"out, went limp and stopped breathing."
She has been healthy until now.  Weight about 20 kg.
C.P.R. has been started.
The IV in her left arm is running.
No allergies.
What are your orders?
0
23.5
1.5
23
0
22
4.5
9
110
1.1
0.06
0.6
1.2
0.2
0.2
1
3870
99.8
0
0
1
0
0
0
36
0
14
0.4
0.1
"Viral myocarditis: a weak, inflamed heart that"
fibrillates easily.
"DEFIB at once at 2 J/kg (DEFIB 40), then 4 J/kg (80)."
LIDOCAINE 20 MG (1 mg/kg) IV and a drip of 0.5 mg/min
(25 mcg/kg/min: weak heart) hold V-fib off here.
After conversion the muscle stays weak: DOBUTAMINE
"(5-10 micrograms/kg/min), DOPAMINE if it falls; no"
extra fluid (wet lungs; this room does not show it).
EPI 0.2 MG IV (0.01 mg/kg) only while pulseless.
Transfer early to a pediatric centre with ECMO.
