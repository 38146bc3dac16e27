# Good management of PEDI.H: the airway first, epinephrine by tube until the IV is in, atropine
# as this model still rewards it, bicarbonate by the gases.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : hyperventilate
once ry<3 : defib 32
every 1 ry<3 : defib 64
once : abg
once : lytes
once : epi 1.6 mg et
once : iv
every 3 bp<30 iv=1 since_epi>2 : epi 0.16 mg
once ry=3 : atropine 0.8 mg et
once iv=1 bic<18 : pediatric bicarb 16 meq
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
