A large anterior infarction with cardiogenic shock
"(a failing pump), then ventricular fibrillation."
DEFIB 200 at once; CPR; DEFIB 200 every 2 minutes.
"EPI 1 MG after the second shock, every 3-5 min;"
AMIODARONE 300 MG after the third shock.
"After return the pump still fails: NOREPINEPHRINE"
drip for a mean pressure of 65 or more; DOBUTAMINE
may add contraction once the pressure holds.
"No fluid bolus: the lungs are wet to the shoulders."
"Urgent angioplasty; in life, mechanical support."
