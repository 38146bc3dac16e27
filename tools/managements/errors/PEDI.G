# Common error in PEDI.G: the drowned child shocked and given drugs as in any V-fib, without
# ventilating him well or looking at the gases.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 60
every 1 ry<3 : defib 120
once : iv
every 3 bp<30 iv=1 cy>1 : epi 0.3 mg
once ry<3 iv=1 cy>3 : lidocaine 30 mg
once lidocaine_given=1 : lidocaine drip = 1
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
