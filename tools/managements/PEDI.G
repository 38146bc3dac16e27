# Good management of PEDI.G, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : hyperventilate
once : abg
once ry<3 : defib 60
every 1 ry<3 : defib 120
once : iv
once iv=1 : pediatric bicarb 30 meq
once ry<3 : epi 0.3 mg et
once ry<3 iv=1 cy>3 : lidocaine 30 mg
once lidocaine_given=1 : lidocaine drip = 1
once iv=1 cy>6 bic<20 : pediatric bicarb 30 meq
once : warming
every 3 ry<3 : epi 0.3 mg et
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
