# Good management of EASY.F, in the order language: the pulseless block is an arrest: an IV,
# epinephrine every 3 minutes and atropine to 3 mg; a drip if the slow rhythm holds; a V-tach
# that keeps a pulse is cardioverted synchronized, after morphine while she is awake.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : abg
once : chemistry
once : iv
every 3 bp<30 iv=1 : epi 1 mg
every 2 ry>6 hr<50 iv=1 atropine_doses<3 : atropine 1 mg
once ry>6 hr<50 iv=1 cy>6 : epi drip = 0.05
every 1 ry<3 bp<30 : defib 200
every 10 ry=2 bp>=30 alert=4 : morphine 2 mg
every 1 ry=2 bp>=30 : cardiovert 100
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
