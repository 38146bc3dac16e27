# Good management of DIFF.F, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : hyperventilate
once : iv
every 2 ry>6 atropine_doses<2 et=1 : atropine 1 mg et
every 3 bp<40 et=1 : epi 1 mg et
once ry<3 et=1 : lidocaine 50 mg et
every 1 ry<3 : defib 100
once iv=1 : lidocaine drip = 1.5
once iv=1 bp<85 : isuprel = 0.02
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
