# Good management of DIFF.I in the current room: Heat stroke with asystole: the temperature, cooling at once, epinephrine every four minutes,
# V-fib shocked, saline.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : temp
once : cooling
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
once : saline = 500
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp=0 shocks>=5 : amiodarone 150 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
