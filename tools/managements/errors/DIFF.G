# Common error in DIFF.G: bicarbonate for the arrest, driving the potassium lower.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once cy>2 : bicarb 1 amp
once cy>8 : bicarb 1 amp
every 1 ry=1 : defib 360
every 1 ry=2 bp=0 : defib 360
once ry=2 bp>0 alert=4 iv=1 : morphine 2 mg
every 1 ry=2 bp>0 since_shock>2 : cardiovert 100
every 1 ry=2 bp>0 since_shock>1 : cardiovert 200
every 1 ry=2 bp>0 : cardiovert 360
once : abg
once : lytes
every 4 bp<30 : epi 1 mg
once : kcl = 40, 400
once ry=3 : atropine 1 mg
once ry=3 cy>3 : atropine 1 mg
once ry=3 cy>6 : atropine 1 mg
once : hyperventilate
once ry<3 : lidocaine 100 mg
once lidocaine_given=1 : lidocaine drip = 2
once ry>4 lidocaine_given=0 : lidocaine 100 mg
once cy>12 : lytes
every 1 cy>19 ry>4 bp>90 k>3 since_epi>3 : transfer
