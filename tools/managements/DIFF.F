# Good management of DIFF.F: tube drugs for the pulseless block, lidocaine for V-fib; a V-tach
# that still has a pressure is cardioverted, not defibrillated.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : intubate
once : abg
once : lytes
every 1 ry=1 : defib 360
every 1 ry=2 bp=0 : defib 360
once ry=2 bp>0 alert=4 iv=1 : morphine 2 mg
every 1 ry=2 bp>0 : cardiovert 100
every 4 bp<30 et=1 iv!=1 : epi 2 mg et
every 4 bp<30 iv=1 : epi 1 mg
once ry>6 et=1 iv!=1 : atropine 2 mg et
once : hyperventilate
once : iv
once ry<3 et=1 : lidocaine 100 mg et
once ry>5 hr>50 et=1 lidocaine_given=0 : lidocaine 100 mg et
once iv=1 lidocaine_given=1 : lidocaine drip = 1.5
every 1 cy>19 ry>4 bp>90 since_epi>3 : transfer
