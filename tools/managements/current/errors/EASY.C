# The common error in EASY.C in the current room:
# no antiarrhythmic, and bicarbonate for the acidosis instead.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 bp=0 shocks>=1 since_epi>=4 : epi 1 mg
every 5 bp=0 : bicarb 1 amp
once iv=0 : iv
once iv=2 : io
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
once et=0 bp=0 cy>=4 : intubate
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
