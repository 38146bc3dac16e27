# The common error in EASY.K in the current room: Fluid wide open for the low pressure of a wet-lunged pump failure, and no pressor.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
once iv=0 : iv
once iv=2 : io
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp=0 shocks>=5 : amiodarone 150 mg
once ry>4 bp>0 bp<90 : saline = 2000
once et=0 bp=0 cy>=4 : intubate
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
