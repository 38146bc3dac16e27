# Good management of EASY.H in the current room: Hypoxic pulseless V-tach from heroin: the shock at once, ventilation and the tube, naloxone
# once a line is in and again if he slips back.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
once et=0 cy>=1 : intubate
once iv=0 : iv
once iv=2 : io
once cy>=2 : naloxone 0.4 mg
once cy>=8 resp<=2 : naloxone 0.4 mg
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp=0 shocks>=5 : amiodarone 150 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
