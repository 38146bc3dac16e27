# Good management of DIFF.B in the current room:
# heroin and hypothermia with no vein: bag, tube, the intraosseous needle, naloxone, warming;
# epinephrine spaced to six to ten minutes (here six) while he is below 95 F, none below 86 F.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : temp
every 1 ry>=1 ry<=2 bp<40 since_shock>=2 temp>=86 : defib 200
every 1 ry>=1 ry<=2 bp<40 since_shock>=2 shocks<3 temp<86 : defib 200
once ry>=1 ry<=2 bp<40 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp<40 shocks>=5 : amiodarone 150 mg
once : intubate
once : io
every 1 bp<40 since_epi>=6 temp<95 temp>=86 : epi 1 mg
every 1 bp<40 since_epi>=4 temp>=95 : epi 1 mg
once : naloxone 0.4 mg
once : warming
every 6 resp<=2 : naloxone 0.4 mg
every 10 : temp
once iv=0 : iv
once iv=2 : io
once ry>=7 bp<40 epi_doses>=1 : pace 70
every 5 ry=2 bp>=40 bp<90 alert>=4 : midazolam 2 mg
every 2 ry=2 bp>=40 bp<90 : sync 100
once ry=2 bp>=90 : amiodarone 150 mg
once ry=2 bp>=40 shocks>=1 : amiodarone 150 mg
every 4 ry>=5 hr<50 bp>=40 bp<90 atropine_doses<3 : atropine 1 mg
every 10 ry>=5 hr<50 bp>=40 bp<90 atropine_doses>=2 alert>=3 : midazolam 2 mg
once ry>=5 hr<50 bp>=40 bp<90 atropine_doses>=2 : pace 70
once et=0 bp<40 cy>=4 : intubate
once ry>=5 bp>=40 shocks>=1 lidocaine_doses=0 : lidocaine 100 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
once ry>4 bp>=40 bp<90 cy>2 since_shock>=2 : norepinephrine = 8
once ry>4 bp>=40 bp<90 cy>8 since_shock>=2 : norepinephrine = 15
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
