"Hyperkalemia (K+ near 8.5) from missed dialysis: a"
"wide, sine-wave V-tach; no pressure, no breathing."
"Pulseless: DEFIB 200 now, CPR.  While the K+ is this"
"high shocks fail: CALCIUM CHLORIDE 10 CC (1 g, 10%)"
"at once (or CALCIUM GLUCONATE 30 CC), once more later."
INSULIN 10 UNITS with DEXTROSE 1 AMP (25 g of 50%);
"BICARB 1 AMP here (acidosis, kidney failure)."
"EPI 1 MG after the second shock, every 3-5 minutes;"
AMIODARONE 300 MG after the third.  Never potassium.
Spare the fistula arm; transfer for dialysis.
