# Good management of EASY.D in the current room: V-fib from hypoglycemia: shocks, the strip at once, dextrose and more by the strip.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
once : dextrostix
once : dextrose 1 amp
every 4 sgl<80 : dextrose 1 amp
every 6 cy>4 : dextrostix
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp=0 shocks>=5 : amiodarone 150 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
