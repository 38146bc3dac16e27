# Good management of DIFF.C in the current room: Severe hypokalemia with no vein: the intraosseous needle, potassium 20 mEq an hour and
# magnesium; atropine for the slow pulse; V-fib by the algorithm.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : io
once : kcl = 40, 500
once : magnesium 2 g
once : chemistry
every 4 ry>=5 hr<50 bp>0 bp<90 atropine_doses<3 : atropine 1 mg
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp=0 shocks>=5 : amiodarone 150 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
