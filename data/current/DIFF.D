Severe hypocalcemia after thyroid surgery (the
parathyroids were removed or bruised).
"Tingling, claw cramps and a seizure after neck"
surgery are the clues; low calcium sets off V-tach.
"No pressure, no breathing: pulseless V-tach, so"
"DEFIB 200 at once, CPR; then CALCIUM CHLORIDE 10 CC"
"(1 g of 10%) IV: while it is this low shocks fail."
"EPI 1 MG after the second shock, AMIODARONE 300 MG"
after the third.  Return: LIDOCAINE and a DRIP
"(optional); calcium again by the CHEMISTRY; the ICU."
