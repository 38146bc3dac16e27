# Good management of EASY.M, in the order language: the pulseless 2:1 block is an arrest
# (epinephrine, atropine to 3 mg); V-fib is shocked at once, then lidocaine and its drip.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : abg
once : chemistry
once ry<3 : defib 200
once ry<3 : lidocaine 100 mg
every 1 ry<3 : defib 360
every 2 ry>6 hr<50 atropine_doses<3 : atropine 1 mg
every 3 ry>6 bp<30 : epi 1 mg
every 3 ry<4 bp<30 : epi 1 mg
once ry>4 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
