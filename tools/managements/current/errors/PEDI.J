# The common error in PEDI.J in the current room: No intraosseous needle: the IV is tried again and again while the veins are collapsed.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 2 iv=0 : iv
once iv=1 : saline 180 cc
every 3 iv=1 bp<70 : saline 180 cc
every 1 iv=1 bp=0 since_epi>=4 : epi 0.09 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
