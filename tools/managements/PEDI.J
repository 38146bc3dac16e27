# Good management of PEDI.J: the tube as the drug route while no vein can be found, then fluid
# (20 cc/kg every 15 minutes until the pressure is back) and bicarbonate by the gases once the IV is in.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 18
every 1 ry<3 : defib 36
once : lytes
once : intubate
once : hyperventilate
once : iv
once : abg
every 3 bp<40 since_epi>2 : epi 0.9 mg et
once iv=1 : saline = 700
once iv=1 cy>30 : saline = 40
once iv=1 bic<15 : pediatric bicarb 9 meq
every 1 cy>30 ry>4 bp>85 since_epi>8 iv=1 : transfer
