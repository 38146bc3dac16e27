# Good management of PEDI.C, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 80
every 1 ry<3 : defib 160
once : iv
once ry<3 iv=1 cy>1 : lidocaine 40 mg
every 3 ry<3 iv=1 cy>2 : epi 0.4 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
