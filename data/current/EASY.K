A large anterior infarction with cardiogenic shock
"(a failing pump), then ventricular fibrillation."
DEFIB 200 at once; CPR; DEFIB 200 every 2 minutes;
"EPI 1 MG after the second shock, every 3-5 min;"
AMIODARONE 300 MG after the third shock.
"After return the pump still fails: NOREPINEPHRINE"
"8 mcg/min, raised to 15-25 for a mean pressure of 65;"
DOBUTAMINE may add contraction once it holds.  No
"fluid bolus: the lungs are wet.  LIDOCAINE and a drip"
hold it (optional today).  Angioplasty; in life a pump.
