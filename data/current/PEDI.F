"Infant hypocalcemia (cow's milk, high phosphate):"
"jitters, seizures, a long QT, then V-fib."
"DEFIB 10 at once (2 J/kg), then DEFIB 20 (4 J/kg)."
"While the calcium is this low shocks keep failing:"
"CALCIUM GLUCONATE 3 CC IV (10%, 0.6 cc/kg) by this vein,"
or CALCIUM CHLORIDE 1 CC by IO; shock again.
"EPI 0.05 MG IV (0.01 mg/kg) after the second shock,"
then every 3-5 min; LIDOCAINE 5 MG (1 mg/kg) after
"the third, and a DRIP of 0.1 mg/min after return."
"CHEMISTRY: repeat calcium only if low.  Then PICU."
