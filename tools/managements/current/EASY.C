# Good management of EASY.C in the current room: Refractory V-fib after two shocks outside: the third shock at once, then amiodarone and
# epinephrine without waiting for more shocks.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
once ry>=1 ry<=2 bp=0 shocks>=1 : amiodarone 300 mg
every 1 bp=0 shocks>=1 since_epi>=4 : epi 1 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : amiodarone 150 mg
once : abg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
