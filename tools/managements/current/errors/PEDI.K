# The common error in PEDI.K in the current room: Atropine in asystole and no epinephrine.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once et=0 : intubate
once : io
every 3 bp=0 atropine_doses<3 : atropine 0.1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
