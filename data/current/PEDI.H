"Epiglottitis: the swollen airway closed; hypoxic"
asystole.  Drooling and sitting forward were the clue.
"INTUBATE at once (a small tube, the most skilled"
"hands): no drug works until she gets oxygen.  In life"
a surgical airway if the tube cannot pass.
"IO at once (or an IV): EPI 0.16 MG (0.01 mg/kg), then"
every 3-5 minutes while asystole lasts.
No atropine in asystole; no routine bicarbonate.
One breath every 2-3 s through the tube.
In life IV antibiotics (ceftriaxone); pediatric ICU.
