# The common error in DIFF.B in the current room: No intraosseous needle and no warming: the IV tried again and again.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 2 iv=0 : iv
once : intubate
every 1 bp=0 iv=1 since_epi>=4 : epi 1 mg
once iv=1 : naloxone 0.4 mg
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
