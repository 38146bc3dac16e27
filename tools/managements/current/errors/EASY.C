# The common error in EASY.C in the current room: No antiarrhythmic, and bicarbonate for the acidosis instead: shocks and epinephrine alone.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 bp=0 shocks>=1 since_epi>=4 : epi 1 mg
every 5 bp=0 : bicarb 1 amp
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
