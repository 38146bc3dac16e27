# Good management of EASY.E, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 iv=1 cy>4 : lidocaine 100 mg
every 1 ry<3 : defib 200
once : iv
once iv=1 : saline = 6000
once iv=1 : mast
every 3 ry<3 iv=1 : epi 1 mg
once bp>110 : saline = 300
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
