# Good management of DIFF.H, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : calcium 1 gram
once : bicarb 1 amp
once : glucose-insulin
every 1 ry<3 cy>1 : cardiovert 200
once : lytes
once cy>6 k>6 : calcium 5 cc
once cy>8 : bicarb 1 amp
every 3 ry=1 cy>4 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
