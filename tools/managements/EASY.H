# Good management of EASY.H, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry<3 : defib 200
once : iv
once iv=1 : naloxone 2 mg
once : intubate
every 3 resp<4 iv=1 : naloxone 2 mg
once ry<3 iv=1 cy>3 : lidocaine 100 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
