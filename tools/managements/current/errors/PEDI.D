# The common error in PEDI.D in the current room: A late first shock: the line, the tube and epinephrine first.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : iv
once iv=2 : io
once : intubate
once : epi 0.55 mg
every 1 ry>=1 ry<=2 bp=0 cy>=5 since_shock>=2 : defib 200
every 1 bp=0 cy>=5 since_epi>=4 : epi 0.55 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
