# Common error in DIFF.F: no drugs by tube while waiting for the IV.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : abg
once : lytes
every 1 ry<3 : defib 360
every 4 bp<30 iv=1 : epi 1 mg
once : hyperventilate
once : iv
once iv=1 lidocaine_given=1 : lidocaine drip = 1.5
every 1 cy>19 ry>4 bp>90 since_epi>3 : transfer
