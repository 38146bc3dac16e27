"V-fib in a girl who faints when startled, with an"
"uncle dead at 30: probably a long QT syndrome."
"DEFIB 110 at once (2 J/kg), then DEFIB 200 (4 J/kg,"
capped at the device's 200).  CPR between shocks.
"An IV, or IO if it fails.  EPI 0.55 MG (0.01 mg/kg)"
"after the second shock, then every 3-5 minutes."
LIDOCAINE 55 MG (1 mg/kg) after the third shock and
"a DRIP of 1.6 mg/min: amiodarone lengthens the QT."
"Torsades: MAGNESIUM 2 G.  CHEMISTRY: raise a low K+."
"After return: an ECG, cardiology, the pediatric ICU."
