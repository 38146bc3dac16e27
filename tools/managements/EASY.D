# Good management of EASY.D, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry<3 : defib 200
once : dextrose 1 amp
once cy>2 : dextrostix
once ry<3 cy>2 : lidocaine 100 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
