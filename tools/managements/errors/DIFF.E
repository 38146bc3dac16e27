# Common error in DIFF.E: calcium for the weak, irritable heart, in high calcium.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : calcium 1 gram
once : abg
once : lytes
once ry=2 bp>0 alert=4 iv=1 : morphine 2 mg
every 1 ry=2 bp=0 : defib 360
every 1 ry=2 bp>0 : cardiovert 100
every 1 ry=1 : defib 360
once : lidocaine 75 mg
once : saline = 1000
once lidocaine_given=1 : lidocaine drip = 2
once cy>12 : lidocaine 50 mg
every 4 bp<30 : epi 1 mg
every 1 cy>19 ry>4 bp>90 since_epi>3 : transfer
