"Potassium poisoning: tablets still in the gut keep"
raising the K+; the wide V-tach is its sign.
"CALCIUM CHLORIDE 2.8 CC IV (10%, 0.2 cc/kg) at once"
protects the heart (or CALCIUM GLUCONATE 8.4 CC).
"Weak pulse, still V-tach: MIDAZOLAM 1 MG (0.07/kg),"
"then SYNC 14 (1 J/kg), then 28.  No pulse: DEFIB 28."
"BICARB 14 MEQ (1 mEq/kg), INSULIN 1.4 UNITS (0.1/kg)"
"with DEXTROSE 70 CC (10% for a child, 0.5 g/kg)."
An NG TUBE here (in life whole-bowel irrigation);
"CHEMISTRY, calcium again if K+ stays high; dialysis."
