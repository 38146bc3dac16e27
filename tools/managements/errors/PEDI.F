# Common error in PEDI.F: shock after shock, epinephrine and lidocaine, and no calcium.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 10
every 1 ry<3 : defib 20
every 3 bp<30 cy>2 : epi 0.05 mg
once ry<3 cy>3 : lidocaine 5 mg
once lidocaine_given=1 : lidocaine drip = 0.2
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
