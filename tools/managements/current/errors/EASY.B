# The common error in EASY.B in the current room: Atropine for the pulseless block, and no epinephrine.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 3 bp=0 ry>=3 atropine_doses<3 : atropine 1 mg
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
