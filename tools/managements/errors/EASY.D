# The common error in EASY.D: the arrest protocol without a glucose strip, so the low sugar
# keeps bringing V-fib back.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry<3 : defib 200
every 3 ry<3 cy>2 : epi 1 mg
once ry<3 cy>2 : lidocaine 100 mg
once ry>4 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
