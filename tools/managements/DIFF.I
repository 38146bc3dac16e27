# Good management of DIFF.I: cooling, epinephrine (and atropine, as the model needs) for
# asystole, a shock at once for V-fib, lidocaine, bicarbonate only by the gases.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : temp
once : cooling
once ry<3 bp=0 : defib 360
once : abg
once : lytes
once : hyperventilate
every 4 bp<30 : epi 1 mg
once ry=3 : atropine 1 mg
once ry<3 : lidocaine 100 mg
every 1 ry=1 : defib 360
every 1 ry=2 bp=0 : defib 360
once ry=2 bp>0 alert=4 iv=1 : morphine 2 mg
every 1 ry=2 bp>0 since_shock>2 : cardiovert 100
every 1 ry=2 bp>0 since_shock>1 : cardiovert 200
every 1 ry=2 bp>0 : cardiovert 360
once ry=3 cy>3 : atropine 1 mg
once ry>4 lidocaine_given=1 : lidocaine drip = 2
once ry>4 lidocaine_given=0 : lidocaine 100 mg
once bic<18 : bicarb 1 amp
once : saline = 500
once temp<102.5 : stop cooling
every 3 cy>2 : temp
every 1 cy>19 ry>4 bp>90 temp<105 since_epi>3 : transfer
