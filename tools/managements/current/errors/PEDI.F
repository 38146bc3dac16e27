# The common error in PEDI.F in the current room: An adult energy for a 5 kg infant: 200 J.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 bp=0 shocks>=2 since_epi>=4 : epi 0.05 mg
once : calcium chloride 1 cc
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
