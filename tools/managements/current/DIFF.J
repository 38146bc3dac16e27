# Good management of DIFF.J in the current room: Ruptured aneurysm: O-negative blood to a systolic near 80-90, no more; then the operating
# room.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 2 bp<80 : blood 500 cc
every 1 bp=0 since_epi>=4 : epi 1 mg
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
