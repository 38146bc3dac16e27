# The common error in PEDI.E in the current room: The causes missed: epinephrine and the tube, with no naloxone and no warming.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once et=0 : intubate
once : io
every 1 bp=0 since_epi>=4 : epi 0.12 mg
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 24
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
