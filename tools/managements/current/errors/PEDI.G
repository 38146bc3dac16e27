# The common error in PEDI.G in the current room: A late first shock: a line and bicarbonate for the acidosis first.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : iv
once iv=2 : io
once : bicarb 30 meq
once : epi 0.3 mg
every 1 ry>=1 ry<=2 bp=0 cy>=5 since_shock>=2 : defib 120
every 1 bp=0 cy>=5 since_epi>=4 : epi 0.3 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
