# Common error in PEDI.D: the heart that fibrillates again and again is shocked each time but
# never covered with lidocaine.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 110
every 1 ry<3 : defib 220
once : iv
every 3 bp<30 iv=1 cy>1 : epi 0.5 mg
once : intubate
once : hyperventilate
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
