# Good management of EASY.M, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 cy>0 : lidocaine 100 mg
every 1 ry<3 : defib 200
every 2 ry>6 : atropine 1 mg
once ry>4 lidocaine_given=0 : lidocaine 100 mg
once lidocaine_given=1 : lidocaine drip = 2
once ry>6 atropine_doses>=2 : isuprel = 0.03
every 3 ry<4 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
