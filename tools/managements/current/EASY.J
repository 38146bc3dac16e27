# Good management of EASY.J in the current room:
# V-tach with barely a pulse: a synchronized shock at once, then 200 J, with no sedative for a
# stuporous patient at a pressure near 30 (only an awake one is sedated, and only if it delays
# nothing); defibrillation when the pulse is lost; amiodarone after the third shock.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp<40 since_shock>=2 : defib 200
once ry>=1 ry<=2 bp<40 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp<40 shocks>=5 : amiodarone 150 mg
every 5 ry=2 bp>=40 alert>=4 : midazolam 2 mg
once ry=2 bp>=40 : sync 100
every 2 ry=2 bp>=40 : sync 200
# V-tach that came back or needed a second synchronized shock: amiodarone to hold the rhythm.
once ry>=5 bp>=40 last_shock_joules>=200 : amiodarone 150 mg
once iv=0 : iv
once iv=2 : io
once ry>=7 bp<40 epi_doses>=1 : pace 70
every 1 bp<40 ry>=3 since_epi>=4 : epi 1 mg
every 1 bp<40 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
every 5 ry=2 bp>=40 bp<90 alert>=4 : midazolam 2 mg
every 2 ry=2 bp>=40 bp<90 : sync 100
once ry=2 bp>=90 : amiodarone 150 mg
once ry=2 bp>=40 shocks>=1 : amiodarone 150 mg
every 4 ry>=5 hr<50 bp>=40 bp<90 atropine_doses<3 : atropine 1 mg
every 10 ry>=5 hr<50 bp>=40 bp<90 atropine_doses>=2 alert>=3 : midazolam 2 mg
once ry>=5 hr<50 bp>=40 bp<90 atropine_doses>=2 : pace 70
once et=0 bp<40 cy>=4 : intubate
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 last_shock_joules>0 lidocaine_doses=0 : lidocaine 100 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>=40 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
once ry>4 bp>=40 bp<90 cy>2 since_shock>=2 : norepinephrine = 8
once ry>4 bp>=40 bp<90 cy>8 since_shock>=2 : norepinephrine = 15
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
