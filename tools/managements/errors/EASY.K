# The common error in EASY.K: the shocks and lidocaine of an ordinary V-fib, but the low
# pressure after conversion is left without support for the failing pump.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 200
every 1 ry<3 : defib 360
every 3 ry<3 cy>1 : epi 1 mg
once ry<3 cy>1 : lidocaine 100 mg
once ry>4 lidocaine_given=0 : lidocaine 100 mg
once ry>4 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
