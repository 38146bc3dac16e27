# Good management of DIFF.I, in the order language.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 2 : temp
once : hyperventilate
once : cooling
every 3 ry=3 : epi 1 mg
once ry<3 : lidocaine 100 mg
every 1 ry<3 : defib 200
every 2 ry=3 atropine_doses<2 : atropine 1 mg
once : bicarb 1 amp
once ry>4 lidocaine_given=1 : lidocaine drip = 2
once ry>4 lidocaine_given=0 : lidocaine 100 mg
once : saline = 500
once temp<102.5 : stop cooling
once : abg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 temp<105 : transfer
