# Good management of DIFF.M in the current room:
# digoxin toxicity with V-tach: lidocaine and magnesium, insulin with dextrose for the
# potassium, the NG tube; a low synchronized shock once he clouds or the pressure falls under
# 60 (sedated first only while awake); atropine and pacing for the block with a pulse.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp<40 since_shock>=2 : defib 200
once ry>=1 ry<=2 bp<40 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp<40 shocks>=5 : amiodarone 150 mg
once ry>=7 bp<40 epi_doses>=1 : pace 70
once ry=2 bp>=40 : lidocaine 100 mg
once : magnesium 2 g
once : insulin 10 units
once : dextrose 1 amp
once : ng
once : chemistry
every 5 ry=2 bp>=40 bp<60 alert>=4 : midazolam 2 mg
every 2 ry=2 bp>=40 bp<60 : sync 50
every 2 ry=2 bp>=40 alert<=3 : sync 50
every 4 ry>=5 hr<50 bp>=40 bp<90 atropine_doses<3 : atropine 1 mg
once ry>=5 hr<50 bp>=40 bp<90 atropine_doses>=2 : pace 70
once iv=0 : iv
once iv=2 : io
every 1 bp<40 ry>=3 since_epi>=4 : epi 1 mg
every 1 bp<40 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
once et=0 bp<40 cy>=4 : intubate
once ry>=5 bp>=40 shocks>=1 lidocaine_doses=0 : lidocaine 100 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
