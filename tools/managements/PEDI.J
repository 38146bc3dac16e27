# Good management of PEDI.J, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : hyperventilate
once : iv
every 3 bp<40 : epi 0.1 mg et
every 3 bp<60 atropine_doses<1 : atropine 0.2 mg et
once iv=1 : saline = 500
once iv=1 bp>85 : saline = 50
once iv=1 : pediatric bicarb 10 meq
once cy>14 : abg
once iv=1 cy>20 bic<18 : pediatric bicarb 10 meq
every 1 ry<3 : defib 20
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 iv=1 : transfer
