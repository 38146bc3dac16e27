# The common error in DIFF.M in the current room: An unsynchronized shock of the V-tach with a pulse.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 2 ry=2 bp>0 : defib 200
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
