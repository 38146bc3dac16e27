A 15-year-old girl collapsed during a swimming race
at the city pool.  The lifeguards pulled her out at
once; she had not been under water.  They started
C.P.R. and used the pool's defibrillator once; it
advised a second shock but its battery failed.
"Her mother says she has fainted twice before, both"
"times when startled, and that an uncle died"
suddenly at 30.  She takes no medicines.
Weight about 55 kg.
She arrives with C.P.R. in progress.
No IV yet.  She is not breathing on her own.
Down time about eight minutes.
What are your orders?
0
64
4
11
0
20
3.6
8.6
110
1
0.07
0.5
2
0.1
0.4
1
3870
97.2
0
0
0
0
0
3
38
0
10
0
0
Ventricular fibrillation in a girl with a family
history of sudden death: probably a long QT
syndrome.  Fainting when startled is the clue.
DEFIB at 2 J/kg (DEFIB 110); 220 if needed.
Start an IV: LIDOCAINE 55 MG (1 mg/kg) and a drip
"of 1 to 2 mg/min, since V-fib comes back easily."
EPI 0.5 MG if shocks fail; intubate and
hyperventilate; check CHEMISTRY for low potassium.
After the arrest she needs a full cardiac workup.
Transfer to the pediatric ICU.
