# Common error in PEDI.H: drugs into a vein while the closed airway is left to bag and mask. In
# life the bag-mask may fail here; this room does not show it (the airway hardly changes the
# outcome), and the teaching says so.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : iv
every 3 bp<30 iv=1 : epi 0.16 mg
once ry=3 iv=1 : atropine 0.3 mg
once ry=3 iv=1 since_atropine>2 : atropine 0.3 mg
once ry<3 : defib 32
every 1 ry<3 : defib 64
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
