# Good management of PEDI.F in the current room: Infant hypocalcemic V-fib: 2 J/kg at once, calcium chloride straight after, 4 J/kg;
# epinephrine after the second shock, lidocaine after the third.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 shocks=0 : defib 10
once : calcium chloride 1 cc
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 20
every 1 bp=0 shocks>=2 since_epi>=4 : epi 0.05 mg
every 1 bp=0 ry>=3 since_epi>=4 : epi 0.05 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : lidocaine 5 mg
once : chemistry
every 8 ca<7 : calcium chloride 1 cc
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
