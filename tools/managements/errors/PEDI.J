# Common error in PEDI.J: waiting for a vein, with no tube and so no route for drugs meanwhile.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 18
every 1 ry<3 : defib 36
once : iv
once iv=1 : saline = 700
once iv=1 cy>30 : saline = 40
every 3 bp<40 iv=1 : epi 0.09 mg
every 1 cy>30 ry>4 bp>85 since_epi>8 iv=1 : transfer
