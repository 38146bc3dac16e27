# The common error in EASY.G in the current room: A synchronized shock of the awake man with no sedation.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once iv=0 : iv
once iv=2 : io
every 2 ry=2 bp>0 : sync 100
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
