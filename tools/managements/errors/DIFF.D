# Common error in DIFF.D: shocks and lidocaine without calcium.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry=1 : defib 360
once ry=2 bp>0 alert=4 iv=1 : morphine 2 mg
once ry=2 bp=0 : defib 360
once ry=2 bp>0 : cardiovert 100
once : abg
once : lytes
every 1 ry=2 bp=0 : defib 360
every 1 ry=2 bp>0 : cardiovert 200
every 1 ry=1 : defib 360
once : lidocaine 100 mg
once lidocaine_given=1 : lidocaine drip = 2
every 4 bp<30 : epi 1 mg
every 1 cy>19 ry>4 bp>90 since_epi>3 : transfer
