# Good management of DIFF.F in the current room:
# digoxin toxicity, a pulseless block, no vein: the intraosseous needle, epinephrine; atropine
# and pacing only with a pulse; lidocaine for V-fib.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
once : io
once ry>=7 bp=0 epi_doses>=1 : pace 70
once ry=2 bp>0 : lidocaine 50 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : lidocaine 50 mg
every 4 ry>=5 hr<50 bp>0 bp<90 atropine_doses<3 : atropine 1 mg
once ry>=5 hr<50 bp>0 bp<90 atropine_doses>=2 : pace 70
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
once et=0 bp=0 cy>=4 : intubate
once ry>=5 bp>0 shocks>=1 lidocaine_doses=0 : lidocaine 100 mg
once ry>=5 bp>0 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
