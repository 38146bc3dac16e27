# Good management of DIFF.M, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : lidocaine 100 mg
once lidocaine_given=1 : lidocaine drip = 2
every 1 ry<3 cy>1 : cardiovert 50
every 2 ry>6 atropine_doses<2 : atropine 1 mg
once ry>6 atropine_doses>=1 : isuprel = 0.02
once : lytes
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
