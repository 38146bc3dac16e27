# Good management of DIFF.E, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : lidocaine 75 mg
every 1 ry<3 : cardiovert 100
once : saline = 250
once lidocaine_given=1 : lidocaine drip = 2
once : lytes
once cy>12 : lidocaine 50 mg
every 3 ry=1 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
