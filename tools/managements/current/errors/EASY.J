# The common error in EASY.J in the current room: A delayed shock: amiodarone and a wait while the V-tach with a pressure near 30 goes on.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : amiodarone 150 mg
once cy>=6 : amiodarone 150 mg
every 2 ry=2 bp>0 cy>=10 : sync 100
every 1 ry>=1 ry<=2 bp=0 cy>=10 since_shock>=2 : defib 200
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
