# The common error in DIFF.F in the current room: Atropine for the pulseless block, and no intraosseous needle.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 2 iv=0 : iv
once : intubate
every 3 bp=0 iv=0 et=1 atropine_doses<3 : atropine 2 mg et
every 3 bp=0 iv=1 atropine_doses<3 : atropine 1 mg
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
