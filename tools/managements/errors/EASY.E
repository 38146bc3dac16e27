# The common error in EASY.E: the routine of an ordinary V-fib arrest (shocks, epinephrine,
# lidocaine and its drip) with the IV kept open only, so the lost volume is never replaced.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 200
once : iv
every 1 ry<3 : defib 360
every 3 ry<3 iv=1 : epi 1 mg
once iv=1 lidocaine_given=0 : lidocaine 100 mg
once ry>4 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
