# Good management of PEDI.E in the current room:
# methadone and hypothermia: the tube, the intraosseous needle, naloxone 0.1 mg/kg and again,
# warming; epinephrine for no pressure, spaced while he is cold; the NG tube.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : temp
every 1 ry>=1 ry<=2 bp<40 shocks=0 : defib 24
every 1 ry>=1 ry<=2 bp<40 shocks>=1 since_shock>=2 : defib 48
once ry>=1 ry<=2 bp<40 shocks>=3 : amiodarone 60 mg
once et=0 : intubate
once : io
every 1 bp<40 since_epi>=6 temp<95 : epi 0.12 mg
every 1 bp<40 since_epi>=4 temp>=95 : epi 0.12 mg
once : naloxone 1.2 mg
once : warming
once : ng
every 8 resp<=2 : naloxone 1.2 mg
every 5 ry=2 bp>=40 bp<70 alert>=4 : midazolam 0.84 mg
every 2 ry=2 bp>=40 bp<70 : sync 12
once ry=2 bp>=40 shocks>=1 : amiodarone 60 mg
every 4 ry>=5 hr<60 bp>=40 bp<70 since_epi>=4 : epi 0.12 mg
once et=0 bp<40 cy>=4 : intubate
once ry>=5 bp>=40 shocks>=1 lidocaine_doses=0 : lidocaine 12 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 0.4
once ry>4 bp>=40 bp<70 cy>2 since_shock>=2 : norepinephrine = 0.1
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
