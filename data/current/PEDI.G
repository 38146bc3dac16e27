"Drowning: V-fib from hypoxia and acidosis, and a mild"
chill (about 94.5 F).  Oxygen is what he lacks most.
Ventilate well by the tube (a breath every 2-3 s);
"DEFIB 60 (2 J/kg) at once, then 120 (4 J/kg)."
"No vein: IO now.  EPI 0.3 MG IO (0.01 mg/kg) after"
"the second shock, every 6-10 min while under 95 F."
AMIODARONE 150 MG (5 mg/kg) after the third shock.
"No routine bicarbonate: breathing clears the acidosis."
"Return: LIDOCAINE 30 MG and a 0.9 mg/min DRIP hold"
it (optional).  WARMING; then the pediatric ICU.
