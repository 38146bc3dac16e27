# Good management of PEDI.K, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : hyperventilate
every 3 ry=3 : epi 0.04 mg et
every 2 ry=3 atropine_doses<1 : atropine 0.1 mg et
once : iv
once iv=1 cy>3 : pediatric bicarb 4 meq
every 1 ry<3 : defib 8
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
