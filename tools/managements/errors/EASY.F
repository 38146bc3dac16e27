# The common error in EASY.F: the slow pulseless rhythm is shocked again and again.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : iv
every 1 ry>6 bp<30 : defib 200
every 1 ry<3 : defib 200
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
