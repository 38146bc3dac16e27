# Good management of DIFF.H in the current room: Hyperkalemic pulseless V-tach: the shock, calcium chloride at once and again while wide,
# insulin with dextrose and bicarbonate; the algorithm.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
once : calcium chloride 10 cc
once : insulin 10 units
once : dextrose 1 amp
once : bicarb 1 amp
once : chemistry
every 6 bp=0 : calcium chloride 10 cc
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp=0 shocks>=5 : amiodarone 150 mg
once et=0 bp=0 cy>=4 : intubate
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
