# The common error in EASY.C: shock after shock at full energy with nothing to lower the
# irritability: no lidocaine, no epinephrine, no ventilation.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry<3 : defib 360
every 1 cy>19 ry>4 bp>85 : transfer
