# Good management of PEDI.M in the current room: Myocarditis V-fib: 2 J/kg at once, then 4 J/kg; epinephrine after the second, amiodarone
# after the third; an epinephrine drip for the weak heart after return.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 shocks=0 : defib 40
every 1 ry>=1 ry<=2 bp=0 shocks>=1 since_shock>=2 : defib 80
once iv=0 : iv
once iv=2 : io
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 0.2 mg
every 1 bp=0 ry>=3 since_epi>=4 : epi 0.2 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : amiodarone 100 mg
once ry>4 bp>0 bp<80 cy>2 : epi drip = 0.1
once et=0 bp=0 cy>=4 : intubate
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
