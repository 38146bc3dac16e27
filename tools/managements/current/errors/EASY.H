# The common error in EASY.H in the current room: Naloxone first and a wait for it to work: the first shock late.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : iv
once : naloxone 0.4 mg
once : naloxone 2 mg
every 1 ry>=1 ry<=2 bp=0 cy>=5 since_shock>=2 : defib 200
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
