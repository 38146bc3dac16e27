# Common error in PEDI.C: adult energies for a 40 kg child.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry<3 : defib 360
once : iv
every 3 bp<30 iv=1 cy>1 : epi 0.4 mg
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
