# Good management of PEDI.F, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 10
once : calcium 0.5 cc
every 1 ry<3 : defib 20
once : lytes
every 3 ry<3 cy>2 : epi 0.05 mg
once cy>10 ca<8 : calcium 0.3 cc
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
