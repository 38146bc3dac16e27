# Good management of DIFF.F in the current room:
# digoxin toxicity, a pulseless block, no vein: the intraosseous needle, epinephrine, pacing
# tried after it; atropine only with a pulse; V-tach with a pulse: lidocaine, its drip and
# magnesium, and when the pressure stays low a low synchronized shock, after a light sedation
# (midazolam 0.03 mg/kg, he is 82 and 50 kg) only while he is awake; pulseless V-tach and V-fib
# are defibrillated.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp<40 since_shock>=2 : defib 200
once ry>=1 ry<=2 bp<40 shocks>=3 : lidocaine 50 mg
once : io
once ry>=7 bp<40 epi_doses>=1 : pace 70
once ry=2 bp>=40 : lidocaine 50 mg
once ry=2 bp>=40 : magnesium 2 g
once ry=2 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 1
every 5 ry=2 bp>=40 bp<70 alert>=4 cy>=4 : midazolam 1.5 mg
every 3 ry=2 bp>=40 bp<70 cy>=4 : sync 50
every 4 ry>=5 hr<50 bp>=40 bp<90 atropine_doses<3 : atropine 1 mg
once ry>=5 hr<50 bp>=40 bp<90 atropine_doses>=2 : pace 70
every 1 bp<40 ry>=3 since_epi>=4 : epi 1 mg
every 1 bp<40 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
once et=0 bp<40 cy>=4 : intubate
once ry>=5 bp>=40 shocks>=1 lidocaine_doses=0 : lidocaine 100 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
