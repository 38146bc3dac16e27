# Common error in PEDI.K: drugs into a vein while the airway the paramedics could not secure is
# left to the mask. This room does not show the harm (the airway hardly changes the outcome).
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : iv
every 3 bp<30 iv=1 : epi 0.04 mg
once ry=3 iv=1 : atropine 0.1 mg
once ry=3 iv=1 since_atropine>2 : atropine 0.1 mg
once ry<3 : defib 8
every 1 ry<3 : defib 15
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
