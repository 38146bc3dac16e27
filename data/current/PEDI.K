Apnea in a young infant (the pauses in her sleep)
led to hypoxic asystole.
"Ventilate first with bag and mask, a breath every"
"2-3 s.  IO now (no vein is in), then INTUBATE."
"EPI 0.04 MG IO (0.01 mg/kg = 0.4 cc of 0.1 mg/cc),"
"as soon as possible, then every 3-5 minutes."
No atropine in asystole; no routine bicarbonate.
"DEXTROSTIX: small infants run out of sugar; if low,"
"DEXTROSE 18 CC (10%, 5 cc/kg).  Keep her warm."
In life treat for sepsis (antibiotics); pediatric ICU.
