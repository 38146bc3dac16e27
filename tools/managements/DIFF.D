# Good management of DIFF.D, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : calcium 1 gram
once : lidocaine 100 mg
every 1 ry<3 : cardiovert 100
once lidocaine_given=1 : lidocaine drip = 2
once : lytes
once cy>10 ca<8 : calcium 5 cc
every 3 ry<3 cy>3 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
