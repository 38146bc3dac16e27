# Common error in PEDI.E: one dose of naloxone and the usual arrest drugs, with the stomach left
# full and the child left cold.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 24
every 1 ry<3 : defib 48
once : intubate
once : hyperventilate
once : iv
once iv=1 : naloxone 1.2 mg
every 3 bp<30 iv=1 : epi 0.12 mg
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
