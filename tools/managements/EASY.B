# Good management of EASY.B, in the order language: the pulseless block is an arrest
# (epinephrine first, then atropine to 3 mg, which also serves a slow rhythm that keeps a
# pulse, then epinephrine again); V-fib is shocked at once; a V-tach with a pulse gets a
# synchronized shock, after morphine (the room's only sedative) while he is awake; lidocaine
# and its drip after either.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 bp<30 : defib 200
once : abg
once : chemistry
every 10 ry=2 bp>=30 alert=4 : morphine 2 mg
once ry=2 bp>=30 : cardiovert 100
once ry<3 shocks>=1 : lidocaine 100 mg
every 1 ry=2 bp>=30 : cardiovert 100
every 1 ry<3 bp<30 : defib 360
once ry>6 bp<30 : epi 1 mg
every 2 ry>4 hr<50 atropine_doses<3 : atropine 1 mg
every 3 ry>6 bp<30 : epi 1 mg
every 3 ry<4 bp<30 : epi 1 mg
once ry>4 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
