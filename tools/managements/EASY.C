# Good management of EASY.C, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : hyperventilate
once : abg
every 1 ry<3 lidocaine_given=0 cy>0 : lidocaine 100 mg
every 1 ry<3 : defib 360
once ry<3 cy>1 : epi 1 mg
once cy>2 : bicarb 1 amp
once lidocaine_given=1 ry>4 : lidocaine drip = 2
every 4 ry<3 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
