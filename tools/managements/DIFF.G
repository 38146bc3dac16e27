# Good management of DIFF.G, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : hyperventilate
once : lytes
every 3 ry=3 : epi 1 mg
every 2 ry=3 atropine_doses<2 : atropine 1 mg
once ry<3 : lidocaine 100 mg
every 1 ry<3 : defib 200
once ry>4 : kcl = 40, 400
once lidocaine_given=1 : lidocaine drip = 2
once ry>4 lidocaine_given=0 : lidocaine 100 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 k>3 : transfer
