# The common error in EASY.B: shocks for the slow pulseless rhythm instead of epinephrine and
# atropine.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry<3 : defib 200
every 1 ry>6 bp<30 : defib 200
once ry>4 bp>30 : lidocaine 100 mg
once ry>4 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
