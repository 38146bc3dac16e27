# Good management of PEDI.B: calcium at once, the potassium moved into the cells and kept from
# being absorbed, morphine as the only sedative here, synchronized shocks of 1 then 2 J/kg.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry=1 : defib 28
every 1 ry=1 : defib 56
once : abg
once : calcium 2.8 cc
once ry=2 since_calcium>1 : morphine 0.7 mg
once ry=2 since_calcium>1 : cardiovert 14
every 1 ry=2 since_calcium>1 : cardiovert 28
once : ng tube
once : pediatric bicarb 14 meq
once : glucose-insulin
once : lytes
every 3 bp<30 cy>2 : epi 0.14 mg
once k>6 ca<12 since_calcium>9 : calcium 2.8 cc
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
