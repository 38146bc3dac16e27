# Good management of EASY.F, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : iv
every 2 ry>6 iv=1 : atropine 1 mg
once ry>6 atropine_doses>=2 : isuprel = 0.03
every 4 bp<30 iv=1 : epi 1 mg
every 1 ry<3 : defib 200
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
