# Good management of DIFF.M in the current room: Digoxin toxicity with V-tach: lidocaine and magnesium, insulin with dextrose for the potassium,
# the NG tube; a low synchronized shock after sedation only if he worsens; atropine and pacing
# for the block with a pulse.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry=2 bp>0 : lidocaine 100 mg
once : magnesium 2 g
once : insulin 10 units
once : dextrose 1 amp
once : ng
once : chemistry
every 5 ry=2 bp>0 bp<50 alert>=3 : midazolam 2 mg
every 2 ry=2 bp>0 bp<50 : sync 50
every 4 ry>=5 hr<50 bp>0 bp<90 atropine_doses<3 : atropine 1 mg
once ry>=5 hr<50 bp>0 bp<90 atropine_doses>=2 : pace 70
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
