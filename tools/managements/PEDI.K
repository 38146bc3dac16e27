# Good management of PEDI.K: tube and ventilation, epinephrine by tube until the IV is in,
# atropine as this model still rewards it, bicarbonate by the gases while the arrest lasts, the
# sugar checked.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : hyperventilate
once ry<3 : defib 8
every 1 ry<3 : defib 15
once : abg
once : lytes
once : epi 0.4 mg et
once : iv
every 3 bp<30 iv=1 since_epi>2 : epi 0.04 mg
once ry=3 iv=1 : atropine 0.1 mg
once iv=1 bic<18 bp<30 : pediatric bicarb 4 meq
once : dextrostix
once iv=1 sgl<50 : dextrose 2 g
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
