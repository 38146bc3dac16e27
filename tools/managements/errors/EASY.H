# The common error in EASY.H: shocks, a tube and epinephrine, but neither naloxone nor good
# ventilation (no HYPERVENTILATE): the narcotic has stopped his breathing and nothing replaces it.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry<3 : defib 200
once : iv
once : intubate
every 3 ry<3 iv=1 : epi 1 mg
once ry<3 iv=1 cy>3 : lidocaine 100 mg
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
