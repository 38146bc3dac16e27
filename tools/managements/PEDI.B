# Good management of PEDI.B, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : ng tube
once : calcium 1.5 cc
every 1 ry<3 : cardiovert 28
once : pediatric bicarb 14 meq
once : glucose-insulin
once : lytes
once cy>12 k>6 : calcium 1 cc
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
