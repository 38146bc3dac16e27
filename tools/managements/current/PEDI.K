# Good management of PEDI.K in the current room: Infant apnea with hypoxic asystole: ventilation and the tube, the intraosseous needle,
# epinephrine 0.01 mg/kg every four minutes, the sugar.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once et=0 : intubate
once : io
every 1 bp=0 since_epi>=4 : epi 0.04 mg
once : dextrostix
once sgl<60 : pediatric dextrose 18 cc
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
