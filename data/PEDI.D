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
"DEFIB at once at 2 J/kg (DEFIB 110), then 4 J/kg (220)."
Start an IV: EPI 0.5 MG IV (0.01 mg/kg) every 3-5
"min if shocks fail; LIDOCAINE 55 MG (1 mg/kg), a drip"
optional.  Torsades: in life MAGNESIUM 25-50 mg/kg
(at most 2 g); this room has none.  Intubate and
ventilate well (HYPERVENTILATE).  CHEMISTRY for K+.
"After the arrest: an ECG, a cardiac workup, the ICU."
