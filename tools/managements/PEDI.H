# Good management of PEDI.H, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : hyperventilate
every 3 ry=3 : epi 0.16 mg et
every 2 ry=3 atropine_doses<2 : atropine 0.3 mg et
once : iv
once iv=1 cy>3 : pediatric bicarb 16 meq
every 1 ry<3 : defib 32
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
