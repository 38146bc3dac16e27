# Good management of DIFF.G in the current room: Hypokalemic asystole: epinephrine at once and every four minutes, potassium and magnesium from
# the start; V-fib by the algorithm.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
once : kcl = 40, 500
once : magnesium 2 g
once : chemistry
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp=0 shocks>=5 : amiodarone 150 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
