# Common error in DIFF.C: an ordinary arrest with bicarbonate and no potassium.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once iv=1 : bicarb 1 amp
once : iv
every 1 ry<3 : defib 200
once ry<3 : intubate
every 4 ry<3 et=1 iv!=1 : epi 2 mg et
once ry<3 et=1 iv!=1 : lidocaine 100 mg et
every 4 bp<30 iv=1 : epi 1 mg
once iv=1 lidocaine_given=0 : lidocaine 50 mg
once iv=1 : lidocaine drip = 1.5
once : lytes
every 1 cy>19 ry>4 bp>90 : transfer
