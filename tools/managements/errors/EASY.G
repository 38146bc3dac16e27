# The common error in EASY.G: an awake man with a pulse is shocked at full energy at once,
# with no IV, no sedation and no lidocaine, and again each time the V-tach returns.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry<3 : defib 360
every 1 cy>19 ry>4 bp>85 : transfer
